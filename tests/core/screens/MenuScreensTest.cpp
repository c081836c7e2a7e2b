/*
 * Checks the rules for a referee's name, then drives the menu, creation and settings screens with
 * taps. The name tests call PlayerCreationController's static functions directly and need no
 * runtime. The screen tests go through ScreensFixture and look for their results in the screens,
 * the live store, the preferences or the save file. Where a test prepares a save by hand, it
 * writes the file first, then restarts, then loads a scene, so that a fresh runtime meets the
 * file.
 */
#include "core/localization/LocalizationManager.h"
#include "core/ui/menu/PlayerCreationController.h"
#include "engine/InputField.h"
#include "engine/Preferences.h"
#include "engine/Utf8.h"

#include "ScreensFixture.h"

namespace {

using Core::UI::PlayerCreationController;

// One visible character is enough, wherever it stands: a zero-width space before Ann does no harm,
// while a name made of such characters alone is refused. Markup counts as visible text, so a bare
// bold tag is a valid name.
TEST(PlayerNameRules, ANameNeedsAVisibleCharacter) {
    struct Case {
        const char* name;
        bool acceptable;
    } cases[] = {{"", false},
                 {"   ", false},
                 {"\t \r\n", false},
                 {"\u00A0\u3000\u2009", false},
                 {"\u200B\u200C\u200D\u2060\uFEFF", false}, // zero-width space, joiners, word joiner, BOM
                 {"\u200E\u202E\u3164\uFE0F\u00AD", false}, // direction marks, a filler, a selector, soft hyphen
                 {"Ann", true},
                 {"  Ann  ", true},
                 {"\u200BAnn", true},
                 {"Лев", true},
                 {"<b>", true}};
    for (const Case& c : cases)
        EXPECT_EQ(PlayerCreationController::IsNameAcceptable(c.name), c.acceptable) << '"' << c.name << '"';
}

TEST(PlayerNameRules, ANameKeepsItsSpacesLosesControlsAndStopsAtTwentyFourCodePoints) {
    EXPECT_EQ(PlayerCreationController::CleanName("  Ann  "), "  Ann  ");
    // The newline and the control byte are dropped without a space in their place, so the two
    // words join.
    EXPECT_EQ(PlayerCreationController::CleanName("Ann\nLee\x01"), "AnnLee");
    EXPECT_EQ(PlayerCreationController::CleanName(std::string(30, 'x')), std::string(24, 'x'));
    // Cyrillic letters are two bytes each: the cut counts letters and never splits one.
    std::string cyrillic;
    for (int i = 0; i < 30; ++i)
        cyrillic += "Ж";
    // Thirty two-byte letters make 60 bytes. A cut at 24 bytes would leave 12 letters, so a count
    // of 24 proves that code points are counted, and the validity check proves that the last one
    // is complete.
    std::string cut = PlayerCreationController::CleanName(cyrillic);
    EXPECT_EQ(Engine::Utf8::CodePointCount(cut), 24u);
    EXPECT_TRUE(Engine::Utf8::IsValid(cut));
}

class ScreensMenuTest : public ScreensFixture {
protected:
    // Sets the field's text directly instead of sending keys. The frame after it lets the screen
    // react before a test reads the state of the continue button.
    void TypeName(const std::string& name) {
        Node("PlayerCreation/PlayerNamePanel/Content/PlayerName")->GetInputField()->SetText(name);
        runtime->Step();
    }
    // Reads the field itself, so this is the proposal only until TypeName replaces it.
    std::string ProposedName() {
        return Node("PlayerCreation/PlayerNamePanel/Content/PlayerName")->GetInputField()->GetText();
    }
    // From the name panel to the hub, with the given picture.
    void CreateWithPicture(int picture) {
        // The name panel must be open with an acceptable name in it, because its continue button
        // does not respond to a blank one.
        Tap("PlayerCreation/PlayerNamePanel/ContinueButton");
        Tap("PlayerCreation/PlayerAppearancePanel/Content/Avatar" + std::to_string(picture));
        Tap("PlayerCreation/PlayerAppearancePanel/ContinueButton");
        Tap("PlayerCreation/RegionsPanel/Content/America");
        Tap("PlayerCreation/RegionsPanel/ContinueButton");
        // This tap ends the creation and changes the scene to the hub, so it gets more frames than
        // the default two.
        Tap("PlayerCreation/AllNamesFictitiousPanel/ContinueButton", 4);
    }
};

TEST_F(ScreensMenuTest, FirstRunCreatesTheRefereeAsTypedAndARestartContinuesIt) {
    Load("MainMenu");
    EXPECT_FALSE(Interactable("MainMenu/Menu/ContinueButton"));
    Tap("MainMenu/Menu/NewGameButton", 3);
    ASSERT_EQ(SceneName(), "PlayerCreation");
    EXPECT_EQ(ProposedName(), "Referee 1");
    TypeName("   ");
    EXPECT_FALSE(Interactable("PlayerCreation/PlayerNamePanel/ContinueButton"));
    TypeName("  Ann <b>Lee</b> ");
    EXPECT_TRUE(Interactable("PlayerCreation/PlayerNamePanel/ContinueButton"));
    CreateWithPicture(3);
    ASSERT_EQ(SceneName(), "Game");
    // Text returns the label's plain text, without markup. Had the label taken the name's tags as
    // formatting, they would be missing here.
    EXPECT_EQ(Text("Game/TopBar/PlayerNameLabel"), "  Ann <b>Lee</b> ");

    auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->Player->Name.value_or(""), "  Ann <b>Lee</b> ");
    EXPECT_EQ(saved->Player->TypeIndex, 3);
    EXPECT_TRUE(saved->Player->NextGameInfo && saved->Player->NextGameInfo->HomeTeam);

    // The new runtime shares nothing with the old one but the data folder, so an enabled continue
    // button shows that the career was found again there.
    Restart();
    Load("MainMenu");
    EXPECT_TRUE(Interactable("MainMenu/Menu/ContinueButton"));
    Tap("MainMenu/Menu/ContinueButton", 3);
    EXPECT_EQ(SceneName(), "Game");
}

TEST_F(ScreensMenuTest, ANewCareerOverASaveAsksFirstAndTheProposedNamesCountUp) {
    Load("MainMenu");
    Tap("MainMenu/Menu/NewGameButton", 3);
    CreateWithPicture(1);
    ASSERT_EQ(SceneName(), "Game");
    Tap("Game/TopBar/MenuButton", 3);
    // With a named referee in the career, the same button opens a question and the scene stays as
    // it is.
    Tap("MainMenu/Menu/NewGameButton");
    EXPECT_EQ(SceneName(), "MainMenu");
    EXPECT_TRUE(Shown("MainMenu/NewGameConfirmationDialog"));
    Tap("MainMenu/NewGameConfirmationDialog/Panel/Cancel");
    EXPECT_FALSE(Shown("MainMenu/NewGameConfirmationDialog"));
    EXPECT_EQ(Store()->Data->Player->Name.value_or(""), "Referee 1");

    // Accepting resets the career and goes on to creating the new referee.
    Tap("MainMenu/Menu/NewGameButton");
    Tap("MainMenu/NewGameConfirmationDialog/Panel/Ok", 3);
    ASSERT_EQ(SceneName(), "PlayerCreation");
    // The store is already back to a default career while the new referee is still being named.
    EXPECT_TRUE(Store()->Data->IsDefault());
    EXPECT_EQ(ProposedName(), "Referee 2");
    // The stored number is the next one to propose. Referee 1 and Referee 2 have been handed out,
    // so it is 3, although the second referee is not created yet: the count moves on with the
    // proposal, not with the finished career.
    EXPECT_EQ(Engine::Preferences::GetInt(PlayerCreationController::PlayerNumberKey), 3);
}

TEST_F(ScreensMenuTest, ASaveWithoutAReferee) {
    // An earlier build wrote a blank career when a setting was touched on a first run.
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Core::GameDataController::SaveFileName,
                                                Core::GameDataSerializer::Write(Core::GameData{})));
    Restart();
    Load("MainMenu");
    // A save file alone does not enable the button; what counts is whether the career in it has a
    // referee.
    EXPECT_FALSE(Interactable("MainMenu/Menu/ContinueButton"));
    // No referee, so there is no career to replace and nothing to ask.
    Tap("MainMenu/Menu/NewGameButton", 3);
    EXPECT_EQ(SceneName(), "PlayerCreation");
}

TEST_F(ScreensMenuTest, OneTapOnASwitchSavesItsNewState) {
    // A career to keep the switches in (a first run writes none: see the kept-actions tests).
    Core::GameData career;
    career.Player->Name = "Ann Lee";
    ASSERT_TRUE(Engine::FileSystem::WriteAtomic(Core::GameDataController::SaveFileName,
                                                Core::GameDataSerializer::Write(career)));
    Restart();
    Load("Settings");
    EXPECT_TRUE(Shown("Settings/Rows/Sound/Switch/On"));
    // The tap lands at the centre of the row, not on the switch, so the row itself is the target.
    // It must flip the state once: a second flip would bring back On.
    Tap("Settings/Rows/Sound");
    EXPECT_TRUE(Shown("Settings/Rows/Sound/Switch/Off"));
    auto saved = Saved();
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->Settings->Sound);
    EXPECT_TRUE(saved->Settings->Vibration);
    Tap("Settings/Rows/Vibration");
    // The file is read again because the object in saved was made before this tap and still holds
    // the old value.
    EXPECT_FALSE(Saved()->Settings->Vibration);

    Restart();
    Load("Settings");
    EXPECT_TRUE(Shown("Settings/Rows/Sound/Switch/Off"));
    EXPECT_TRUE(Shown("Settings/Rows/Vibration/Switch/Off"));
}

TEST_F(ScreensMenuTest, TwoLanguageTapsComeBackAndTheChoiceIsRemembered) {
    using Core::Localization::LanguageKind;
    Load("Settings");
    auto* texts = runtime->FindComponent<Core::Localization::LocalizationManager>(true);
    Tap("Settings/Rows/Language");
    EXPECT_EQ(texts->CurrentLanguage(), LanguageKind::Russian);
    EXPECT_EQ(Text("Settings/Title"), "Настройки");
    // The language is kept by name in the preferences, apart from the career, so this test needs
    // no save.
    EXPECT_EQ(Engine::Preferences::GetString("CurrentLanguage"), "Russian");
    Tap("Settings/Rows/Language");
    EXPECT_EQ(texts->CurrentLanguage(), LanguageKind::English);
    EXPECT_EQ(Text("Settings/Rows/Language/Value"), "English");
    EXPECT_EQ(Engine::Preferences::GetString("CurrentLanguage"), "English");
}

} // namespace
