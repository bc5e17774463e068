#include "host/tools/ToolClasses.h"

#include "engine/scene/ClassRegistry.h"
#include "host/tools/CombatJson.h"
#include "host/tools/assist/AudioKitVersionData.h"
#include "host/tools/assist/ECS_CreateMapBg.h"
#include "host/tools/assist/TemplateData.h"
#include "host/tools/assist/TemplateDataWhiteList.h"
#include "host/tools/bullets/BulletCurveEditor.h"
#include "host/tools/bullets/BulletEditorManager.h"
#include "host/tools/bullets/BulletSimulator.h"
#include "host/tools/console/ConsoleCloseAction.h"
#include "host/tools/console/ConsoleExtension.h"
#include "host/tools/console/ConsoleGUI.h"
#include "host/tools/console/ConsoleNamedKeyBugFix.h"
#include "host/tools/console/ConsoleOpenAction.h"
#include "host/tools/console/ConsoleSubmitAction.h"
#include "host/tools/console/ConsoleToggler.h"
#include "host/tools/preview/AnimatorPlayTest.h"
#include "host/tools/preview/EffectPreviewData.h"
#include "host/tools/preview/PreviewCtrler.h"

namespace gamehost {

void RegisterToolClasses() {
    ClassRegistry::Add<ConsoleOpenAction, ConsoleCloseAction, ConsoleSubmitAction, ConsoleGUI, ConsoleToggler,
                       ConsoleExtension, ConsoleNamedKeyBugFix>();
    ClassRegistry::Add<BulletCurveEditor, BulletEditorManager, BulletSimulator>();
    ClassRegistry::Add<PreviewCtrler, EffectPreviewData, AnimatorPlayTest>();
    ClassRegistry::Add<ECS_CreateMapBg, TemplateData, TemplateDataWhiteList, AudioKitVersionData>();
    ClassRegistry::Add<CombatJson, CombatSequence, CombatSkill, CombatFrame, CombatAction>();
}

}  // namespace gamehost
