/*
 * Ties the clip and controller assets to their file endings and adds both animation components to
 * the class registry.
 */
#include "engine/animation/AnimationClasses.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetKind.h"
#include "engine/scene/ClassRegistry.h"

namespace gamehost {

void RegisterAnimationClasses() {
    AssetKind::AddRecord<AnimationClip>({".clip"});
    AssetKind::AddRecord<AnimatorController>({".controller"});
    ClassRegistry::Add<Animator, Animation>();
}

}  // namespace gamehost
