#pragma once

class game_state;

// A pass of aspect questions about one game during which nothing changes
// that game: its holder only asks for pieces' aspects (as the count of the
// aspects a player shows does, one question per piece). A hook of the
// aspect list whose answer is the same for every piece asked may then
// compute it at the first question of the pass and give it again at the
// later ones.
//
// Only the questions the holder asks itself share an answer (the aspect
// runner, run_aspect_modifiers, counts the questions inside one another). A question
// asked while a hook computes its own answer (a nested question) can meet
// hooks that refuse to answer inside themselves, so its answers are
// computed afresh; back at the holder's level every such refusal has ended
// and the game is as it was, so a shared answer is the one a fresh
// computation would give.
//
// Passes nest, the inner one standing in for the outer until it ends. Each
// pass has its own number, never given again on any thread, so a hook that
// keeps the number of the pass it answered for never mistakes another pass
// for it. The open pass is the thread's own: a game is asked on one thread
// at a time.
class aspect_question_pass {
public:
    explicit aspect_question_pass(const game_state* game);
    ~aspect_question_pass();
    aspect_question_pass(const aspect_question_pass&) = delete;
    aspect_question_pass& operator=(const aspect_question_pass&) = delete;

    // The number of the pass open for the game when the aspect question
    // being answered is one the pass's holder asked itself; 0 when no pass
    // is open for the game or the question is a nested one.
    static unsigned long long shared_question(const game_state* game);
    // For a hook that keeps one answer for every piece asked: whether the
    // answer kept for the pass numbered answered_pass must be computed
    // anew for this question (always outside a shared question). When so,
    // answered_pass takes the number of the pass now open.
    static bool needs_answer(const game_state* game, unsigned long long& answered_pass);

private:
    const game_state* outer_game_;
    unsigned long long outer_number_;
    int outer_level_;
};
