/*
 * Seats a family's fixture pieces on a board, settles play in a phase, and at teardown undoes to
 * the settled frame and compares state dumps. Without settle, frame stays -1 and the check is
 * skipped.
 */
#include "support/undone_ability_board.h"

#include "game/game_state.h"
#include "game/piece.h"
#include "players/player.h"
#include "support/piece_file_read.h"
#include "support/seated_piece.h"
#include "support/state_dump.h"

undone_ability_board::undone_ability_board(const std::string& family_folder) : family(family_folder) {}

piece* undone_ability_board::seat(const std::string& file, player* side, const std::string& cell) {
    piece* p = seat_piece_file(t, ability_piece_path(family + "/" + file), side, cell);
    // Only a piece that was found is marked as a creature; null passes through unchanged.
    if (p != nullptr) p->is_creature = true;
    return p;
}

piece* undone_ability_board::plain_creature(player* side, const std::string& name, const std::string& cell,
                                            int defense, int life, int cost) {
    piece* p = t.add_piece(side, name, cell);
    p->is_creature = true;
    p->power = 1;
    p->defense = defense;
    p->life = life;
    p->spawn_cost = cost;
    return p;
}

void undone_ability_board::settle(int phase_id) {
    settled_phase = phase_id;
    start_play();
    set_turn(t.silver, t.gold, phase_id);
    t.silver.is_human = true;
    t.gold.is_human = true;
    listen();
    // Commits the setup first, so the dump matches the frame committed next.
    g.commit_frame(nullptr);
    before = dump_state(g);
    frame = g.commit_frame(nullptr);
}

void undone_ability_board::TearDown() {
    if (frame < 0) return;
    // The journal holds neither the turn's players nor its phase, so the settled turn is set again
    // before the undo.
    if (turn_set_by_hand) set_turn(t.silver, t.gold, settled_phase);
    g.commit_frame(nullptr);
    g.undo_to_frame(frame);
    EXPECT_EQ(before, dump_state(g));
}
