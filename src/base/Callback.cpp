#include "base/Callback.h"

#include <algorithm>

namespace gamehost {

CallbackChain::CallbackChain(Entries entries)
    : m_entries(entries.empty() ? nullptr : std::make_shared<const Entries>(std::move(entries))) {}

bool CallbackChain::AnyLive() const {
    return std::ranges::any_of(*m_entries, &CallbackTarget::IsLive);
}

const CallbackChain::Entries& CallbackChain::List() const {
    static const Entries none;
    return m_entries ? *m_entries : none;
}

void CallbackChain::Append(const CallbackChain& other) {
    Entries entries = List();
    std::erase_if(entries, [](const Entry& entry) { return !entry->IsLive(); });
    entries.insert(entries.end(), other.List().begin(), other.List().end());
    *this = CallbackChain(std::move(entries));
}

void CallbackChain::Remove(const CallbackChain& other) {
    Entries entries = List();
    for (const Entry& unwanted : other.List()) {
        const auto last = std::find(entries.rbegin(), entries.rend(), unwanted);
        if (last != entries.rend()) entries.erase(std::next(last).base());
    }
    *this = CallbackChain(std::move(entries));
}

}  // namespace gamehost
