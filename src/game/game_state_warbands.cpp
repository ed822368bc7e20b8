#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "abilities/framework/activated_ability.h"
#include "abilities/framework/static_ability.h"
#include "abilities/framework/triggered_ability.h"
#include "foundation/logging.h"
#include "game/game_state.h"
#include "game/piece.h"
#include "game/tag_letters.h"
#include "game/warband_files.h"
#include "game/zone.h"

namespace {

const char* const pieces_not_found_message = "!! Can't start game, all pieces not found";

// Reports each name of a side's warband that has no definition file.
void report_missing(const std::vector<std::string>& missing, const std::string& path)
{
    for (const std::string& name : missing) {
        std::string message = "Piece " + name + " wasn't found, please check spelling in warband file " + path;
        log_and_notice_line(message);
    }
}

// Silences notice_printf while it lives, when asked to.
class quiet_notices_scope {
public:
    explicit quiet_notices_scope(bool quiet) : saved_(notices_quiet) { notices_quiet = notices_quiet || quiet; }
    ~quiet_notices_scope() { notices_quiet = saved_; }
    quiet_notices_scope(const quiet_notices_scope&) = delete;
    quiet_notices_scope& operator=(const quiet_notices_scope&) = delete;

private:
    bool saved_;
};

// Whether a warband of count pieces can give each its own tag letter; if
// not, message says so for the side.
bool fits_tag_letters(const char* side, std::size_t count, const std::vector<char>& tag_letters,
                      std::string& message)
{
    if (count <= tag_letters.size())
        return true;
    message = std::string(side) + " warband has " + std::to_string(count) + " pieces, at most " +
              std::to_string(tag_letters.size()) + " can be told apart on the board";
    return false;
}

} // namespace

bool game_state::load_warbands(const std::string& silver_path, const std::string& gold_path, bool report,
                               std::string& message)
{
    // Without report (a worker copy) the notices of the piece files stay
    // unprinted: the main game's load has printed them already.
    quiet_notices_scope quiet(!report);
    message.clear();
    silver_warband_file = silver_path;
    gold_warband_file = gold_path;

    // A side's file is refused as soon as it names more pieces than can be
    // told apart, before any of them is loaded: every name found gives a
    // piece, and a name not found stops the game anyway.
    std::vector<std::string> missing;
    std::vector<std::string> names = parse_warband_file(this, silver_path, silver_start_zones);
    if (!fits_tag_letters("Silver", names.size(), silver_tag_letters, message))
        return false;
    silver_warband = load_pieces_by_name(missing, names);
    own_pieces.insert(own_pieces.end(), silver_warband.begin(), silver_warband.end());
    if (!missing.empty()) {
        if (report)
            report_missing(missing, silver_path);
        message = pieces_not_found_message;
        return false;
    }
    names = parse_warband_file(this, gold_path, gold_start_zones);
    if (!fits_tag_letters("Gold", names.size(), gold_tag_letters, message))
        return false;
    gold_warband = load_pieces_by_name(missing, names);
    own_pieces.insert(own_pieces.end(), gold_warband.begin(), gold_warband.end());
    if (!missing.empty()) {
        if (report)
            report_missing(missing, gold_path);
        message = pieces_not_found_message;
        return false;
    }

    // The positions in this list are the pieces' stable indexes: everything
    // ordered by piece (the damage map among others) follows them, so a
    // seeded game replays the same in every run and every worker copy.
    all_pieces = silver_warband;
    all_pieces.insert(all_pieces.end(), gold_warband.begin(), gold_warband.end());
    for (std::size_t i = 0; i < all_pieces.size(); ++i)
        all_pieces[i]->index = static_cast<int>(i);
    // Room for every piece in every zone's list, so that a search putting
    // more pieces in one than it ever held before does not allocate in the
    // middle of it.
    for (const std::pair<const int, zone*>& entry : zones_by_id)
        entry.second->pieces.reserve(all_pieces.size());

    // Every ability acts for its side and is connected to the game (its
    // listeners and hooks): Silver's pieces first, each piece's static, then
    // activated, then triggered abilities.
    bind_warband_abilities(silver_warband, silver_player);
    bind_warband_abilities(gold_warband, gold_player);
    return true;
}

void game_state::bind_warband_abilities(const std::vector<piece*>& warband, player* side)
{
    for (piece* p : warband) {
        for (ability* a : p->static_abilities) {
            a->player = side;
            a->bind(this, all_pieces);
        }
        for (ability* a : p->activated_abilities) {
            a->player = side;
            a->bind(this, all_pieces);
        }
        for (ability* a : p->triggered_abilities) {
            a->player = side;
            a->bind(this, all_pieces);
        }
    }
}

void game_state::tag_warband_pieces(std::vector<piece*>& warband, const std::vector<char>& tag_letters)
{
    for (std::size_t i = 0; i < warband.size() && i < tag_letters.size(); ++i) {
        piece* p = warband[i];
        p->tag = std::string(1, tag_letters[i]);
        p->set_name(p->name + " (" + tag_letters[i] + ")");
    }
}

bool game_state::warbands_fit_tag_letters(std::string& message) const
{
    message.clear();
    return fits_tag_letters("Silver", silver_warband.size(), silver_tag_letters, message) &&
           fits_tag_letters("Gold", gold_warband.size(), gold_tag_letters, message);
}
