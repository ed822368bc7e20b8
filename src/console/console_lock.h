#pragma once

// Who may use the terminal. The main thread holds the console while it draws
// or changes the curses state, and lets it go only while it waits for a key
// to arrive, making no curses call meanwhile. The thread that takes the
// termination signals takes the console before it ends curses, so that no
// screen update of the main thread can switch the terminal back into the
// program's modes after it has been given back.
//
// A hold is taken by constructing a console_lock; holds on one thread nest.
class console_lock {
public:
    console_lock();
    ~console_lock();
    console_lock(const console_lock&) = delete;
    console_lock& operator=(const console_lock&) = delete;

    // Lets the console go, when this thread holds it, for as long as the
    // object lives: around a blocking wait for a key.
    class key_wait {
    public:
        key_wait();
        ~key_wait();
        key_wait(const key_wait&) = delete;
        key_wait& operator=(const key_wait&) = delete;

    private:
        bool released_;
    };

    // Takes the console for the rest of the process, waiting at most the
    // given time for the main thread to finish what it is drawing. False
    // when the time ran out; the caller goes on regardless, since ending the
    // program matters more than a clean screen.
    static bool take_for_exit(int timeout_ms);

    // For the main thread between two keys, where a stream of keys would
    // otherwise keep it drawing: once the exit path wants the console, it
    // is let go and this thread waits for the end of the process, drawing
    // nothing more. Returns at once otherwise.
    static void give_way_to_exit();
};
