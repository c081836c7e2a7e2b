/*
 * Serves texts by key from a set of tables that is shared and never changed through this class. On
 * creation the component settles the language, then the digit grouping, then the tables; lookups
 * afterwards only read. A lookup tries the current language, then English, then gives up and shows
 * the key, and formatted texts go through the same path before their placeholders are filled.
 * Changing the language swaps no tables, it only changes which one is searched first.
 */
#include "core/localization/LocalizationManager.h"

#include "core/util/Utils.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"

#include <stdexcept>

namespace Core::Localization {

// The flag set here makes OnCreate leave both the tables and the language alone.
LocalizationManager::LocalizationManager(std::shared_ptr<const TextTables> tablesValue, LanguageKind language)
    : tables(std::move(tablesValue)), currentLanguage(language), givenTables(true) {}

std::unique_ptr<LocalizationManager> LocalizationManager::Standalone(LanguageKind language) {
    return std::make_unique<LocalizationManager>(TextTables::Shipped(), language);
}

void LocalizationManager::OnCreate() {
    // The claim comes first so that a second instance goes away before it can change the number
    // style or load anything.
    if (!ClaimSingleton<LocalizationManager>()) {
        Destroy();
        return;
    }
    if (!givenTables) currentLanguage = StoredLanguage();
    // Must precede the returns below: managers with given or overridden tables need the grouping
    // of their language as well.
    UseNumberStyle(currentLanguage);
    if (givenTables) return;
    if (TablesOverride()) {
        tables = TablesOverride();
        return;
    }
    try {
        // The member is assigned only after the whole folder has loaded, so after a failure it
        // still points to the empty default set and not to null.
        tables = std::make_shared<const TextTables>(TextTables::LoadFolder("Texts"));
    } catch (const TextTableError& e) {
        // The tables ship with the game: a broken one is a fault of the build, so stop rather than run with
        // half the texts.
        Engine::Log::Error(std::string("Failed to read the text tables: ") + e.what());
        Engine::Runtime::Get().Quit(1);
    }
}

void LocalizationManager::UseNumberStyle(LanguageKind language) {
    // Russian groups digits with a no-break space, so that a sum never breaks across lines.
    Util::Utils::SetDigitGroupSeparator(language == LanguageKind::Russian ? "\u00A0" : ",");
}

std::shared_ptr<const TextTables>& LocalizationManager::TablesOverride() {
    // Handed out by reference, so a test sets or clears the override by assigning to the result.
    static std::shared_ptr<const TextTables> tables;
    return tables;
}

LanguageKind LocalizationManager::StoredLanguage() {
    if (!Engine::Preferences::HasKey(CurrentLanguageKey)) return DefaultLanguage;
    std::string stored = Engine::Preferences::GetString(CurrentLanguageKey);
    if (auto language = ParseLanguage(stored)) {
        Engine::Log::Info("Current language: " + ToString(*language));
        return *language;
    }
    Engine::Log::Error("Failed to parse current language: " + stored +
                       ". Exception: the value is not English or Russian");
    return DefaultLanguage;
}

std::string LocalizationManager::GetText(const std::string& textKey) const {
    if (const std::string* text = tables->Find(currentLanguage, textKey)) return *text;
    Engine::Log::Info("Failed to get text key '" + textKey + "' for language: " + ToString(currentLanguage));
    // When the current language is already English this repeats the failed search and falls
    // through to the key.
    if (const std::string* text = tables->Find(DefaultLanguage, textKey)) return *text;
    // A key from another build or a table that lost it: the screen shows the key rather than stop the game.
    Engine::Log::Error("Key - " + textKey + " is not present in dictionary");
    return textKey;
}

std::string LocalizationManager::Formatted(const std::string& textKey, std::span<const FormatArg> objects) const {
    // The key serves as the context of the logged error, which tells the broken text apart from
    // others.
    return FormatOrKeep(GetText(textKey), objects, textKey);
}

std::string LocalizationManager::GetText(const std::string& textKey, std::initializer_list<FormatArg> objects) const {
    return Formatted(textKey, std::span<const FormatArg>(objects.begin(), objects.size()));
}

std::string LocalizationManager::GetText(const std::string& textKey, const std::vector<FormatArg>& objects) const {
    return Formatted(textKey, objects);
}

bool LocalizationManager::HasText(const std::string& textKey) const {
    return tables->Find(currentLanguage, textKey) || tables->Find(DefaultLanguage, textKey);
}

const std::vector<std::string>& LocalizationManager::GetTextKeysByTag(const std::string& tagName) const {
    // The reference points into the shared tables, so it must not outlive them.
    if (const auto* keys = tables->KeysOfTag(tagName)) return *keys;
    throw std::out_of_range("Tag - " + tagName + " is not present in dictionary");
}

std::vector<std::string> LocalizationManager::GetTextKeysWithTagSuffix(const std::string& suffix) const {
    return tables->KeysWithTagSuffix(suffix);
}

void LocalizationManager::ChangeLanguage(LanguageKind newLanguage) {
    // Checked before anything changes, so a bad value leaves the current language, the grouping
    // and the stored preference as they were.
    if (newLanguage != LanguageKind::English && newLanguage != LanguageKind::Russian)
        throw std::out_of_range("newLanguage: " + std::to_string(int(newLanguage)) + " is not a language");
    std::string name = ToString(newLanguage);
    currentLanguage = newLanguage;
    UseNumberStyle(newLanguage);
    Engine::Preferences::SetString(CurrentLanguageKey, name);
}

} // namespace Core::Localization
