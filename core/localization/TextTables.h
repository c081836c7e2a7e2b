#pragma once

#include "core/localization/LanguageKind.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Core::Localization {

// A text table that cannot be read: the message names the file and the line.
class TextTableError : public std::runtime_error {
public:
    TextTableError(const std::string& file, int line, const std::string& what);
    const std::string& File() const { return file; }
    int Line() const { return line; }

private:
    std::string file;
    int line = 0;
};

// The texts of every language and the key lists of every tag, read from XML files with the root "data" and
// entries <entry key="..." tag="..."><en>...</en><ru>...</ru></entry>.
class TextTables {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Reads one file into the tables. A file that is not well-formed, lacks the root "data", has an entry
    // without a key or a language other than "en" and "ru" throws and adds nothing. A key given again for a
    // language replaces the old text ("Key {0} already added"); a key given again under a tag is listed once.
    void AddFile(const std::string& fileName, std::string_view content);
    // Every ".xml" file of an asset folder, in name order; the first bad file throws.
    static TextTables LoadFolder(const std::string& folder = "Texts");
    // The game's own tables, read once per process for tests and tools that need texts without a scene.
    static std::shared_ptr<const TextTables> Shipped();
    // Drops a key from every language and tag (tests of what a table without it shows).
    void RemoveKey(const std::string& key);

    const std::string* Find(LanguageKind language, const std::string& key) const;
    const Table* GetTable(LanguageKind language) const;
    // Null when no entry carries the tag.
    const std::vector<std::string>* KeysOfTag(const std::string& tag) const;
    // The keys of every tag ending with the suffix, tag after tag in the order of their first appearance.
    std::vector<std::string> KeysWithTagSuffix(std::string_view suffix) const;
    // Tags in the order of their first appearance.
    const std::vector<std::string>& Tags() const { return tagOrder; }
    // The files read, in reading order.
    const std::vector<std::string>& Files() const { return files; }

private:
    std::map<LanguageKind, Table> languageToTextPairs;
    std::unordered_map<std::string, std::vector<std::string>> tagToTextKeys;
    std::vector<std::string> tagOrder;
    std::unordered_set<std::string> taggedKeys; // "tag\nkey" of every listed key
    std::vector<std::string> files;
};

} // namespace Core::Localization
