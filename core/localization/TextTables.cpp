/*
 * Reads XML text tables into two indexes: texts by language and key, and key lists by tag. A file
 * is first parsed into a list of entries and merged only when all of it is valid; files add up,
 * and for a repeated key the later text wins. Tags keep the order in which they were first met,
 * which fixes the order of suffix queries. Lookups return pointers into the indexes, so these hold
 * only while the tables live and the entry is not removed.
 */
#include "core/localization/TextTables.h"

#include "engine/Log.h"
#include "engine/Resources.h"

#include <algorithm>
#include <mutex>
#include <pugixml.hpp>

namespace Core::Localization {

namespace {

// Lines count from 1, and 0 stands for an unknown position. The offset is capped at the length of
// the content.
int LineAt(std::string_view content, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    std::size_t end = std::min(content.size(), std::size_t(offset));
    return 1 + int(std::count(content.begin(), content.begin() + std::ptrdiff_t(end), '\n'));
}

std::string_view LocalName(std::string_view name) {
    auto colon = name.find(':');
    // Drops a namespace prefix, so "x:en" is read as "en".
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// All text inside an element, nested elements included, in document order. A walk with no recursion, so that
// deep nesting in a damaged table cannot exhaust the stack.
void AppendText(const pugi::xml_node& node, std::string& out) {
    pugi::xml_node at = node.first_child();
    // Goes down into an element before moving on to its sibling, so "a<b>c</b>d" gives "acd".
    while (at && at != node) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) out += at.value();
        if (at.type() == pugi::node_element && at.first_child()) {
            at = at.first_child();
            continue;
        }
        // At the end of a branch it climbs until some ancestor has a next sibling. Stopping at the
        // starting node keeps the walk from leaving the element.
        while (at != node && !at.next_sibling())
            at = at.parent();
        if (at != node) at = at.next_sibling();
    }
}

// One parsed entry, held here until the whole file has proved valid.
struct Entry {
    std::string Key;
    std::string Tag;
    std::vector<std::pair<LanguageKind, std::string>> Texts;
};

bool IsXml(const std::string& path) {
    // The match is case-sensitive, and a path that is nothing but ".xml" does not count.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".xml") == 0;
}

} // namespace

TextTableError::TextTableError(const std::string& fileValue, int lineValue, const std::string& what)
    : std::runtime_error(fileValue + ":" + std::to_string(lineValue) + ": " + what), file(fileValue), line(lineValue) {}

void TextTables::AddFile(const std::string& fileName, std::string_view content) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(content.data(), content.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) throw TextTableError(fileName, LineAt(content, parsed.offset), parsed.description());
    // A missing "data" root is an error, but an empty one is accepted and adds only the file name.
    pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "data")
        throw TextTableError(fileName, LineAt(content, root.offset_debug()),
                             "the root element is '" + std::string(root.name()) + "', not 'data'");

    std::vector<Entry> entries;
    for (const pugi::xml_node& element : root.children()) {
        // Comments and stray text between entries are skipped.
        if (element.type() != pugi::node_element) continue;
        Entry entry;
        entry.Key = element.attribute("key").value();
        // Line numbers are counted only for an error: counting them for every entry made a load quadratic.
        if (entry.Key.empty())
            throw TextTableError(fileName, LineAt(content, element.offset_debug()), "an entry without a key");
        entry.Tag = element.attribute("tag").value();
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            auto language = LanguageFromCode(LocalName(child.name()));
            if (!language)
                throw TextTableError(fileName, LineAt(content, child.offset_debug()),
                                     "Unknown language '" + std::string(child.name()) + "' in key " + entry.Key);
            std::string text;
            AppendText(child, text);
            entry.Texts.emplace_back(*language, std::move(text));
        }
        entries.push_back(std::move(entry));
    }

    // The merge starts only here, so a file rejected above leaves no trace in the tables.
    files.push_back(fileName);
    for (Entry& entry : entries) {
        for (auto& [language, text] : entry.Texts) {
            Table& table = languageToTextPairs[language];
            // When the key exists try_emplace leaves its argument unmoved, which is why the text
            // can still be moved in below.
            auto [it, inserted] = table.try_emplace(entry.Key, std::move(text));
            if (!inserted) {
                Engine::Log::Info("Key " + entry.Key + " already added");
                it->second = std::move(text);
            }
        }
        if (entry.Tag.empty()) continue;
        auto [tagIt, newTag] = tagToTextKeys.try_emplace(entry.Tag);
        if (newTag) tagOrder.push_back(entry.Tag);
        // Listing a key twice would, say, put a team into its league twice.
        if (!taggedKeys.insert(entry.Tag + '\n' + entry.Key).second)
            Engine::Log::Info("Key " + entry.Key + " already listed under tag " + entry.Tag);
        else
            tagIt->second.push_back(entry.Key);
    }
}

TextTables TextTables::LoadFolder(const std::string& folder) {
    TextTables tables;
    for (const std::string& path : Engine::Resources::ListFolder(folder)) {
        if (!IsXml(path)) continue;
        auto content = Engine::Resources::LoadText(path);
        if (!content) throw TextTableError(path, 0, "the file cannot be read");
        tables.AddFile(path, *content);
    }
    return tables;
}

std::shared_ptr<const TextTables> TextTables::Shipped() {
    static std::mutex mutex;
    static std::shared_ptr<const TextTables> tables;
    // The lock makes simultaneous first callers load once and share the result. If loading throws,
    // the pointer stays null and the next call tries again.
    std::lock_guard lock(mutex);
    if (!tables) tables = std::make_shared<const TextTables>(LoadFolder());
    return tables;
}

void TextTables::RemoveKey(const std::string& key) {
    for (auto& [language, table] : languageToTextPairs)
        table.erase(key);
    for (auto& [tag, keys] : tagToTextKeys) {
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
        // Forgetting the pair lets a file added later list the key again. The tag itself stays,
        // possibly with an empty list.
        taggedKeys.erase(tag + '\n' + key);
    }
}

const std::string* TextTables::Find(LanguageKind language, const std::string& key) const {
    const Table* table = GetTable(language);
    // Null covers both a language without any texts and a key the language lacks.
    if (!table) return nullptr;
    auto it = table->find(key);
    return it == table->end() ? nullptr : &it->second;
}

const TextTables::Table* TextTables::GetTable(LanguageKind language) const {
    auto it = languageToTextPairs.find(language);
    return it == languageToTextPairs.end() ? nullptr : &it->second;
}

const std::vector<std::string>* TextTables::KeysOfTag(const std::string& tag) const {
    auto it = tagToTextKeys.find(tag);
    return it == tagToTextKeys.end() ? nullptr : &it->second;
}

std::vector<std::string> TextTables::KeysWithTagSuffix(std::string_view suffix) const {
    std::vector<std::string> keys;
    for (const std::string& tag : tagOrder) {
        // The length check keeps the subtraction from wrapping. An empty suffix matches every tag.
        if (tag.size() < suffix.size() || tag.compare(tag.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const auto& list = tagToTextKeys.at(tag);
        // Lists are joined without removing duplicates, so a key under two matching tags appears
        // twice.
        keys.insert(keys.end(), list.begin(), list.end());
    }
    return keys;
}

} // namespace Core::Localization
