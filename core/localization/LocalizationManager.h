#pragma once

#include "core/localization/LanguageKind.h"
#include "core/localization/TextFormat.h"
#include "core/localization/TextTables.h"
#include "engine/Component.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Core::Localization {

// Every text the player sees, looked up by key in the current language with English as the fallback, and the
// key lists of the tags (the teams of a league, the descriptions of a foul). One instance lives for the whole
// run; it reads every table under "Texts" when it is created.
class LocalizationManager : public Engine::Component {
public:
    static constexpr const char* CurrentLanguageKey = "CurrentLanguage";
    static constexpr LanguageKind DefaultLanguage = LanguageKind::English;

    LocalizationManager() = default;
    // A manager on given tables in the given language (tests and tools); in a scene it keeps them rather than
    // reading the folder and the stored language.
    LocalizationManager(std::shared_ptr<const TextTables> tables, LanguageKind language);
    // A manager outside any scene on the game's own tables, read once per process. Throws TextTableError
    // when a shipped table is broken.
    static std::unique_ptr<LocalizationManager> Standalone(LanguageKind language = DefaultLanguage);

    void OnCreate() override;

    // The text of the key in the current language, else in English (logged); the key itself when neither has it
    // (logged as an error, "Key - {0} is not present in dictionary").
    std::string GetText(const std::string& textKey) const;
    // The same text with its placeholders filled; a text that does not fit its arguments is returned as it
    // stands and the error is logged.
    std::string GetText(const std::string& textKey, std::initializer_list<FormatArg> objects) const;
    std::string GetText(const std::string& textKey, const std::vector<FormatArg>& objects) const;
    template <class... Args>
    requires(sizeof...(Args) > 0) std::string GetText(const std::string& textKey, const Args&... args)
    const { return GetText(textKey, {FormatArg(args)...}); }
    bool HasText(const std::string& textKey) const;

    // The stored list of the tag, in reading order; throws std::out_of_range for a tag no entry carries.
    const std::vector<std::string>& GetTextKeysByTag(const std::string& tagName) const;
    std::vector<std::string> GetTextKeysWithTagSuffix(const std::string& suffix) const;

    // Makes the language current and stores its name under "CurrentLanguage".
    void ChangeLanguage(LanguageKind newLanguage);
    LanguageKind CurrentLanguage() const { return currentLanguage; }
    // The language stored in the preferences, or English (with an error logged) when the stored text is not
    // "English" or "Russian".
    static LanguageKind StoredLanguage();
    // The digit grouping of pretty numbers for the language.
    static void UseNumberStyle(LanguageKind language);

    const TextTables& Tables() const { return *tables; }
    // Tests: the tables that managers created in a scene use instead of reading the folder; null to clear.
    static std::shared_ptr<const TextTables>& TablesOverride();

private:
    std::string Formatted(const std::string& textKey, std::span<const FormatArg> objects) const;

    std::shared_ptr<const TextTables> tables = std::make_shared<const TextTables>();
    LanguageKind currentLanguage = DefaultLanguage;
    bool givenTables = false;
};

} // namespace Core::Localization
