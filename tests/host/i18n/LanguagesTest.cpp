/*
 * Runs whole games with small Lua scripts to check which language is chosen, how texts are
 * translated and what a window shows. The tests write scripts, settings and assets into a
 * TestGame, run it and compare its printed output or its log. A second Run of the same game sees
 * what the first one stored.
 */
#include <gmock/gmock.h>

#include "base/Utf.h"
#include "engine/render/ImageCodec.h"
#include "support/TestGame.h"

namespace gamehost::test {
namespace {

using testing::HasSubstr;

/// Prints the start language, and chooses German.
constexpr std::string_view kChooseGerman = R"(
function Main()
    print(I18N_Mgr.Instance.CurLanguage)
    I18N_Mgr.Instance:SetCurLanguage(EnLanguage.DE, true)
    Engine.Application.Quit()
end)";

TEST(Languages, TheStartLanguageFollowsThePhoneUntilOneIsChosen) {
    // The script tag outweighs the region, so zh-Hans-HK gives ZH_CN. A phone language that is not
    // offered falls back to the configured default, and to EN if that is null, absent or unknown.
    // An enabled list of the wrong type, here 3, does not stop ES from being chosen.
    const struct {
        std::string phone, config, language;
    } kCases[] = {
        {"th_TH", "", "TH"},
        {"zh-Hans-HK", "", "ZH_CN"},
        {"ko", "", "EN"},
        {"zh-HK", R"({"enabled_text_langs": ["zh_tw"], "default_text_lang": null})", "ZH_TW"},
        {"fr", R"({"default_text_lang": "ru"})", "RU"},
        {"fr", R"({"default_text_lang": "xx"})", "EN"},
        {"es", R"({"enabled_text_langs": 3})", "ES"},
    };
    for (const auto& [phone, config, language] : kCases) {
        TestGame game;
        game.Write("Lua/Boot.lua", kChooseGerman).Write("Packaged/i18n_config.json", config);
        game.Write("device.json", Format(R"({{"language": "{0}"}})", phone));
        EXPECT_EQ(game.Run().output, language + "\n") << phone << config;
        // The first run saved its choice of German, which now outweighs the phone.
        if (config.empty()) EXPECT_EQ(game.Run().output, "DE\n");
    }
}

// Main runs twice in one Run: in English it sets TH and both hooks and then reboots, and in Thai
// it prints and quits. The language survives the reboot, while neither the "script" translator nor
// PostprocessText does. Passing false keeps TH out of the next start, so the second Run begins in
// English again.
TEST(Languages, APatchedTableGoesFirstAndARebootDropsOnlyTheHooks) {
    TestGame game;
    game.Write("Lua/Boot.lua", R"(
        function Main()
            local mgr = I18N_Mgr.Instance
            print(mgr:DoTextTranslate "开始", mgr:DoTextTranslate "结束", mgr.PostprocessText)
            if mgr.CurLanguage == EnLanguage.TH then return Engine.Application.Quit() end
            mgr:SetCurLanguage(EnLanguage.TH, false)
            mgr.TextTranslator:SetLuaTranslateFunc(function() return "script" end)
            mgr.PostprocessText = function() end
            Client.Game.ResetGame()
        end)");
    // The first start clears whatever patches it finds.
    ASSERT_TRUE(game.Run());
    ReplaceFile(game.Data() / "i18n_fixed.json", R"({"dataList": [{"zh_cn": "开始", "en": "Go", "th": "ไป"}]})")
        .OrThrow();
    EXPECT_EQ(game.Run().output, "Go\t结束\tnil\nไป\t结束\tnil\n");
}

TEST(Languages, TheBuiltinLoadingScreenHasNoChineseOnAnEnglishPhone) {
    TestGame game;
    game.Write("Lua/Boot.lua", R"(
        function Main()
            local screen = Loading._instance
            screen.repairBtn:Click()
            for _, label in ipairs(screen:GetComponentsInChildren(Engine.UI.Text):ToTable()) do print(label.Text) end
            for _, tip in ipairs(screen.randomTips:ToTable()) do print(I18N_Mgr.Instance:DoTextTranslate(tip)) end
            Engine.Application.Quit()
        end)");
    const std::string shown = game.Run().output;
    EXPECT_THAT(shown,
                AllOf(HasSubstr("Entering the world"), HasSubstr("Delete all patches"), HasSubstr("Cancel")));
    // Chinese characters and their punctuation lie from U+3000 upwards, and surrogate halves fail
    // the check too.
    EXPECT_TRUE(std::ranges::all_of(ToUtf16(shown), [](char16_t unit) { return unit < 0x3000; })) << shown;
}

TEST(Languages, AWindowShowsTheCurrentLanguage) {
    TestGame game;
    game.UseScenario("host/i18n/Window");
    const auto picture = [&](const std::string& path, Color32 color) {
        game.Write(Format("Assets/UI/{0}.png", path), AsText(ImageCodec::EncodePng(Bitmap(4, 4, color))));
    };
    // One flat colour per language makes it visible which language's picture was loaded.
    for (const auto& [code, color] :
         {std::pair{"zh_cn", Color32{255, 0, 0}}, {"en", {0, 255, 0}}, {"th", {0, 0, 255}}})
        for (const char* name : {"title", "glow"}) picture(Format("{0}/{1}", code, name), color);
    picture("btn_bg", {});
    // Any font will do, and the build installs this one.
    const Bytes font = *ReadBytes("/usr/share/fonts/opentype/tlwg/Loma.otf");
    for (const char* name : {"main", "en", "th"}) game.Write(Format("Assets/Fonts/{0}.ttf", name), AsText(font));

    const Outcome outcome = game.Run();
    EXPECT_TRUE(outcome) << outcome;
    // A duplicate entry for a language is logged, yet the run must succeed.
    EXPECT_THAT(outcome.log, HasSubstr("重复的语言配置：Font：main (Font)  Lang：EN"));
}

}  // namespace
}  // namespace gamehost::test
