/*
 * Reads, writes and deletes texts by path through synchronous requests, with a map as cache. Only
 * the success handlers change the map, so it follows what the client confirmed and not what was
 * merely asked for. The account methods build a path from two ids and then use the same route.
 */
#include "host/sdk/cloud/CirrixFiles.h"

#include "host/sdk/cloud/CirrixChannel.h"
#include "host/sdk/cloud/CirrixLog.h"

namespace gamehost {
namespace {

// An entry without text is a valid one: the client answered a read but gave no "result". It counts
// as cached, so GetFile does not ask again.
std::map<std::string, OptionalText> files;

// Takes the path from the stored parameters of the request, found by the answer's cookie, so it
// works only while that request is still remembered.
std::string PathOf(const DataBundle& answer) {
    const OptionalText path = CirrixChannel::ParamentOf(answer, "path");
    if (!path) throw Error("the cloud client answered a file request that was not made");
    return *path;
}

// Caches the text that was sent, so a later GetFile of this path needs no request.
void OnSaved(const DataBundle& answer) {
    const std::string path = PathOf(answer);
    files[path] = CirrixChannel::ParamentOf(answer, "fileText");
    CirrixLog("cxsdk 保存文件成功，path:{0}, fileText:{1}", path, files[path]);
}

// The cache is left alone, so a text cached earlier is still what GetFile returns.
void OnNotSaved(const DataBundle& answer) {
    CirrixLog("cxsdk 保存文件失败，path:{0}, fileText:{1}", PathOf(answer),
              CirrixChannel::ParamentOf(answer, "fileText"));
}

void OnRead(const DataBundle& answer) {
    const std::string path = PathOf(answer);
    files[path] = answer.GetString("result");
    CirrixLog("cxsdk 获取文件成功，path:{0}, fileText:{1}", path, files[path]);
}

void OnDeleted(const DataBundle& answer) {
    const std::string path = PathOf(answer);
    files.erase(path);
    CirrixLog("cxsdk 删除文件成功，path:{0}", path);
}

// The handler keeps only the pointer, so `format` must outlive it, as a string literal does.
CirrixChannel::Handler LogPath(const char* format) {
    return [format](const DataBundle& answer) { CirrixLog(format, PathOf(answer)); };
}

// The path must be in the cache, otherwise `at` throws.
OptionalText FromCache(const std::string& path, std::string_view format) {
    OptionalText text = files.at(path);
    CirrixLog(format, path, text);
    return text;
}

}  // namespace

void CirrixFiles::RegisterCallbacks() {
    const auto handle = [](CirrixCmdNo cmdNo, const CirrixChannel::Handler& success,
                           const CirrixChannel::Handler& failure) {
        CirrixChannel::RegisterSyncRequestSuccessCallback(cmdNo, success);
        CirrixChannel::RegisterSyncRequestFailCallback(cmdNo, failure);
    };
    handle(CirrixCmdNo::SaveFile, OnSaved, OnNotSaved);
    handle(CirrixCmdNo::GetFile, OnRead, LogPath("cxsdk 获取文件失败，path:{0}"));
    handle(CirrixCmdNo::DeleteFile, OnDeleted, LogPath("cxsdk 删除文件失败，path:{0}"));
}

void CirrixFiles::SaveFile(const std::string& path, const std::string& text) {
    CirrixChannel::SendCustomizeRequest(CirrixCmdNo::SaveFile, {{"path", path}, {"fileText", text}});
}

Result<OptionalText> CirrixFiles::GetFile(const std::string& path) {
    if (files.contains(path)) return FromCache(path, "cxsdk 从缓存中获取文件，path:{0}\nfileText:{1}");
    const bool asked = CirrixChannel::SendCustomizeRequest(CirrixCmdNo::GetFile, {{"path", path}});
    // OnRead has already run if the client found the file, because the request waits for its
    // answer.
    if (files.contains(path)) return FromCache(path, "cxsdk 请求后获取文件，path:{0}\nfileText:{1}");

    CirrixLog("cxsdk 无法获取文件，path:{0}", path);
    // Three outcomes remain apart: a successful read was returned above, a failed Java call is a
    // failure, and a failure answer gives an absent text. The last two are not cached, so the next
    // call asks again.
    if (!asked) return Fail("the cloud client could not be asked for {0}", path);
    return OptionalText();
}

void CirrixFiles::DeleteFile(const std::string& path) {
    CirrixChannel::SendCustomizeRequest(CirrixCmdNo::DeleteFile, {{"path", path}});
}

std::string CirrixFiles::GetAccountSavePath(const std::string& accountID, const std::string& roleID) {
    std::string path = Format("save_data_{0}_{1}.json", accountID, roleID);
    // The length 3 is given because the NUL would otherwise end the literal and drop out of the
    // set. Ids "12" and "3" give save_data_12_3.json, while "a/b" throws, so an id cannot add a
    // directory to the path.
    if (path.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos)
        throw Error("an account id or a role id cannot hold \"/\", \"\\\" or NUL");
    return path;
}

void CirrixFiles::SaveAccountData(const std::string& accountID, const std::string& roleID,
                                  const std::string& data) {
    SaveFile(GetAccountSavePath(accountID, roleID), data);
}

// A failed request and a file that does not exist both come back as absent; GetFile tells them
// apart.
OptionalText CirrixFiles::GetAccountData(const std::string& accountID, const std::string& roleID) {
    return GetFile(GetAccountSavePath(accountID, roleID)).ValueOr({});
}

}  // namespace gamehost
