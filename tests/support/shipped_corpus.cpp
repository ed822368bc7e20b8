/*
 * Reads the shipped piece files two ways: it walks pieces/ and parses each file with TinyXML for
 * its name, ability texts and type names, and it loads each indexed piece through the program's
 * loader while an everything_printed object collects standard output, standard error and the log.
 * load_shipped_pieces puts the shipped pieces directory in force, indexes it first and only then
 * loads each name, so every load sees that index. notices_setting_up builds a game state quietly
 * and keeps only what set-up prints. everything_printed installs a program-wide fatal-exit hook
 * and keeps its capture state in statics for that hook, and the shown uses never nest two
 * instances.
 */
#include "support/shipped_corpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <tinyxml.h>
#include <variant>

#include "abilities/catalogue/ability_record.h"
#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "foundation/fatal_exit.h"
#include "game/ability_load_store.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/piece_definitions.h"
#include "support/log_capture.h"
#include "support/piece_directory_scope.h"
#include "support/shipped_files.h"

namespace {

// True only when stat succeeds and the path is a directory; a missing or unreadable path gives
// false rather than an error, and stat follows a link to a directory.
bool is_directory(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The names in the directory, without "." and "..", sorted.
std::vector<std::string> entries_of(const std::string& directory)
{
    std::vector<std::string> names;
    // A directory that cannot be opened yields an empty list, so a missing pieces/ gives no files
    // rather than a failure.
    if (DIR* dir = opendir(directory.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.push_back(name);
        }
        closedir(dir);
    }
    // readdir returns entries in no set order; sorting makes the file lists and the load order the
    // same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

bool starts_with(const std::string& text, const char* prefix)
{
    // compare only looks at what the text has, so a text shorter than the prefix is just unequal,
    // e.g. "CONDITION" against "CONDITION_TYPE_" gives false.
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Every `id` element under the element, at any depth, sorted by the prefix
// of its text into the condition and calculation names.
void collect_type_names(const TiXmlElement* element, shipped_piece_text& out)
{
    for (const TiXmlElement* child = element->FirstChildElement(); child != nullptr;
         child = child->NextSiblingElement()) {
        // An id element with no text, such as <id/>, is skipped, and an id whose text has neither
        // prefix is ignored; its children are still walked below.
        if (child->ValueStr() == "id" && child->GetText() != nullptr) {
            const std::string text = child->GetText();
            if (starts_with(text, "CONDITION_TYPE_"))
                out.condition_types.insert(text);
            else if (starts_with(text, "CALCULATION_TYPE_"))
                out.calculation_types.insert(text);
        }
        // Every child is recursed into, id or not, which is what brings nested abilities' type
        // names in; the depth is bounded only by the parsed document.
        collect_type_names(child, out);
    }
}

std::string child_text(const TiXmlElement* element, const char* name)
{
    const TiXmlElement* child = element->FirstChildElement(name);
    // A missing child and an empty child both give an empty string, so callers cannot tell them
    // apart.
    return child != nullptr && child->GetText() != nullptr ? child->GetText() : std::string();
}

// The type of the ability, and of every ability nested in it, as its record
// holds it; an ability this store did not build counts by its own type.
void collect_ability_types(const ability_load_store& store, const ability* a, std::set<int>& types, int depth = 0)
{
    // The cap bounds the recursion, so arguments that lead back to an enclosing ability cannot
    // loop forever; abilities nested deeper than 16 levels are not counted.
    if (a == nullptr || depth > 16)
        return;
    const ability_record* record = store.record_of(a);
    // Without a record there are no stored arguments to follow, so only the ability's own type_id
    // is added and nothing below it is visited.
    if (record == nullptr) {
        types.insert(a->type_id);
        return;
    }
    types.insert(record->type_id);
    // Only arguments holding one ability pointer or a vector of them are followed; every other
    // alternative of the variant is skipped, and a null pointer in either is dropped by the check
    // at the top.
    for (const ability_argument& argument : record->arguments) {
        if (const ability* const* nested = std::get_if<ability*>(&argument.value))
            collect_ability_types(store, *nested, types, depth + 1);
        else if (const std::vector<ability*>* list = std::get_if<std::vector<ability*>>(&argument.value))
            for (const ability* item : *list)
                collect_ability_types(store, item, types, depth + 1);
    }
}

// Serves all three list kinds, since each element is passed on as a const ability*; each top-level
// ability starts again at depth 0.
template <typename Kind>
void collect_list_types(const ability_load_store& store, const std::vector<Kind*>& list, std::set<int>& types)
{
    for (const Kind* a : list)
        collect_ability_types(store, a, types);
}

// Standard output and standard error captured, and the log sent to a
// scratch file, while the object lives; all of it handed out by take(). A
// file that lacks a required value ends the program: the capture is given
// up first, so that what was printed and the reader's message, naming the
// file and the value, reach the terminal, headed by what was being read.
class everything_printed {
public:
    // The hook already installed is saved first, so the destructor puts back whatever was there,
    // not just null.
    explicit everything_printed(const std::string& reading) : previous_hook_(before_fatal_exit)
    {
        reading_ = reading;
        // Both streams stay captured until take() or give_up_capture collects them; gtest holds
        // one capture of each stream at a time.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        capturing_ = true;
        before_fatal_exit = &everything_printed::give_up_capture;
    }
    ~everything_printed()
    {
        // Text that take() never collected is read and thrown away here, which ends gtest's
        // capture so that a later instance can start its own.
        before_fatal_exit = previous_hook_;
        if (capturing_)
            take();
    }
    everything_printed(const everything_printed&) = delete;
    everything_printed& operator=(const everything_printed&) = delete;

    std::string take()
    {
        std::string text;
        // Only the first call returns the captured streams; a later call returns the log text
        // alone. The log comes after both streams, so its order among the printed lines is not
        // kept.
        if (capturing_) {
            text = testing::internal::GetCapturedStdout();
            text += testing::internal::GetCapturedStderr();
            capturing_ = false;
        }
        return text + log_.text();
    }

private:
    // Static because before_fatal_exit is a plain function pointer with no object to carry, which
    // is why it works only through capturing_ and reading_.
    static void give_up_capture()
    {
        // With no capture running, for example a fatal exit after take(), it returns at once, so
        // GetCaptured is never called without a capture.
        if (!capturing_)
            return;
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        capturing_ = false;
        // The capture has ended, so this reaches the real standard output: the heading naming what
        // was read, then the captured output and the captured errors in that order.
        std::printf("\nA required value is missing while reading %s:\n%s%s", reading_.c_str(), out.c_str(),
                    err.c_str());
        // Flushed at once so the text is written out before the exit that follows the hook.
        std::fflush(stdout);
    }

    static bool capturing_;
    static std::string reading_;
    void (*previous_hook_)();
    // Made with the object, so log entries written during the whole capture reach take().
    log_capture log_;
};

bool everything_printed::capturing_ = false;
std::string everything_printed::reading_;

} // namespace

std::vector<std::string> shipped_piece_files()
{
    std::vector<std::string> files;
    // Only one level is searched: plain files directly in pieces/ are skipped, and directories
    // inside the subdirectories are not entered.
    for (const std::string& subdirectory : entries_of(shipped_path("pieces"))) {
        const std::string relative = "pieces/" + subdirectory;
        if (!is_directory(shipped_path(relative)))
            continue;
        // The match is ".qpd" anywhere in the name, not only at its end, so "x.qpd.bak" counts
        // too.
        for (const std::string& name : entries_of(shipped_path(relative)))
            if (name.find(".qpd") != std::string::npos)
                files.push_back(relative + "/" + name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

shipped_piece_text read_shipped_piece_text(const std::string& file)
{
    shipped_piece_text text;
    text.file = file;
    TiXmlDocument document(shipped_path(file));
    // A file that is missing or does not parse returns with only file set; the empty name and
    // lists are the only sign of the failure.
    if (!document.LoadFile())
        return text;
    const TiXmlElement* root = document.RootElement();
    if (root == nullptr)
        return text;
    text.name = child_text(root, "name");
    // Each pair names a list element and the entry element inside it; repeated list elements of
    // the same name are all walked, in file order.
    const char* const lists[][2] = {{"static_abilities", "static_ability"},
                                    {"triggered_abilities", "triggered_ability"},
                                    {"activated_abilities", "activated_ability"}};
    for (const auto& list : lists) {
        for (const TiXmlElement* container = root->FirstChildElement(list[0]); container != nullptr;
             container = container->NextSiblingElement(list[0]))
            for (const TiXmlElement* entry = container->FirstChildElement(list[1]); entry != nullptr;
                 entry = entry->NextSiblingElement(list[1]))
                for (const char* field : {"desc", "desc_long"}) {
                    // desc comes before desc_long for each entry, and empty or missing texts are
                    // dropped, so the vector cannot be matched one-to-one with entries.
                    const std::string value = child_text(entry, field);
                    if (!value.empty())
                        text.ability_texts.push_back(value);
                }
    }
    // Type names come from the whole document, nested abilities included, unlike the ability texts
    // above.
    collect_type_names(root, text);
    return text;
}

std::vector<shipped_piece_load> load_shipped_pieces()
{
    std::vector<shipped_piece_load> loads;
    // The project directory with a trailing slash, used to make the index's paths relative.
    const std::string root = shipped_path("");
    // The shipped directory stays in force for every load below; the previous directory and index
    // come back when the function returns.
    piece_directory_scope pieces(shipped_path("pieces"));
    std::vector<std::string> names;
    {
        // Indexing gets its own capture so its messages are not put down to the first piece
        // loaded.
        everything_printed printed("the index of pieces/");
        names = list_piece_names();
        shipped_piece_load index;
        // The scope's scan output comes first, then what indexing printed; a non-empty result
        // becomes an entry with empty name and file, ahead of every piece.
        index.notices = pieces.scan_output() + printed.take();
        if (!index.notices.empty())
            loads.push_back(index);
    }
    for (const std::string& name : names) {
        shipped_piece_load load;
        load.name = name;
        // A name missing from piece_file_map leaves file empty, so the capture heading reads "
        // (name)".
        const auto indexed = piece_file_map.find(name);
        if (indexed != piece_file_map.end())
            load.file = starts_with(indexed->second, root.c_str()) ? indexed->second.substr(root.size())
                                                                  : indexed->second;
        everything_printed printed(load.file + " (" + name + ")");
        std::unique_ptr<piece> p(load_piece_by_name(name));
        // Taken before the abilities are walked, so notices hold only what the load itself
        // produced.
        load.notices = printed.take();
        load.loaded = p != nullptr;
        // A piece with no load_store has no records to walk, so its ability_types stays empty even
        // though it loaded.
        if (p != nullptr && p->load_store != nullptr) {
            collect_list_types(*p->load_store, p->static_abilities, load.ability_types);
            collect_list_types(*p->load_store, p->triggered_abilities, load.ability_types);
            collect_list_types(*p->load_store, p->activated_abilities, load.ability_types);
        }
        loads.push_back(load);
    }
    return loads;
}

std::string notices_setting_up(const std::string& warband)
{
    // Both scopes are still in force when game.reset() runs at the end, and restore the previous
    // files, directory and index only after it.
    shipped_rules_scope rules;
    piece_directory_scope pieces(shipped_path("pieces"));
    std::unique_ptr<game_state> game;
    {
        // The game state's own making reads the rules, evaluation and piece
        // files, which the other tests look after.
        log_capture quiet;
        // What the construction prints is captured and discarded and its log swallowed, so none of
        // it reaches the result or the terminal.
        testing::internal::CaptureStdout();
        game.reset(new game_state(false));
        testing::internal::GetCapturedStdout();
    }
    // Both sides read the same warband, so every notice comes from that one file.
    game->silver_warband_file = shipped_path(warband);
    game->gold_warband_file = shipped_path(warband);
    // A fixed seed makes the set-up, and the notices it prints, the same on every run.
    game->seed_random(1);
    std::string notices;
    {
        everything_printed printed("a game of " + warband);
        std::string message;
        const bool ready = game->setup_game(1, 1, 1, 2, 1, 1, 4, 4, false, 0, message);
        // The failure line is added after the capture has ended, so it follows the printed
        // notices.
        notices = printed.take();
        if (!ready)
            notices += "the game could not be set up: " + message + "\n";
    }
    // Destroying the game may write to the log; this capture keeps that out of the terminal and
    // the result.
    log_capture quiet;
    game.reset();
    return notices;
}
