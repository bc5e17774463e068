/*
 * ClassCast is checked against dynamic_cast on components whose bases sit in different orders or
 * are virtual, so that the same target type needs a different pointer adjustment from class to
 * class.
 */
#include <gmock/gmock.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace gamehost::test {
namespace {

struct Sized {
    virtual ~Sized() = default;
    int size = 1;
};
struct Named {
    virtual ~Named() = default;
    std::string name = "named";
};

// It has neither extra base, so both casts must give null.
struct Plain : Behaviour {};
struct SizedFirst : Sized, Behaviour, Named {};
struct SizedLast : Behaviour, Named, Sized {};
// Where a virtual base lies depends on the complete object, so an offset learned from Shared need
// not hold for SharedTwice.
struct Shared : Behaviour, virtual Sized {};
// Both paths to Sized are virtual, so there is one Sized and the cast is not ambiguous.
struct SharedTwice : Shared, virtual Sized, Named {};

template <class T>
Component* Make() {
    return SceneObject::New("object")->AddComponent<T>().Get();
}

TEST(ObjectClass, ClassCastFindsWhatDynamicCastFinds) {
    // Two of each class, so that what is kept of the first answers for the second.
    const std::vector<Component*> components = {
        Make<Plain>(), Make<SizedFirst>(), Make<SizedLast>(), Make<Shared>(), Make<SharedTwice>(),
        Make<Plain>(), Make<SizedFirst>(), Make<SizedLast>(), Make<Shared>(), Make<SharedTwice>()};
    // In the second round every pairing of class and target has been asked before.
    for (int round = 0; round < 2; ++round) {
        for (Component* component : components) {
            const Component& constant = *component;
            EXPECT_EQ(ClassCast<Sized>(component), dynamic_cast<Sized*>(component));
            EXPECT_EQ(ClassCast<Named>(component), dynamic_cast<Named*>(component));
            EXPECT_EQ(ClassCast<Behaviour>(component), dynamic_cast<Behaviour*>(component));
            EXPECT_EQ(ClassCast<const Shared>(&constant), dynamic_cast<const Shared*>(&constant));
        }
    }
    // The cast gives the null a type from which the template can deduce its source.
    EXPECT_EQ(ClassCast<Sized>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace gamehost::test
