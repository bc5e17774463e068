/*
 * Hands the text components to ClassRegistry in a single call; a new effect has to join this list
 * to be registered here.
 */
#include "host/ui/text/TextEffectClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/ui/text/FontGradient.h"
#include "host/ui/text/LoopText.h"
#include "host/ui/text/PLOV_TextSpacing.h"
#include "host/ui/text/TextScroll.h"
#include "host/ui/text/TextSelector.h"

namespace gamehost {

void RegisterTextEffectClasses() {
    ClassRegistry::Add<TextScroll, LoopText, PLOV_TextSpacing, FontGradient, TextSelector>();
}

}  // namespace gamehost
