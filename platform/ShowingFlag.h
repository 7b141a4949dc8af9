#pragma once
// A widget reports the changes a control makes to it exactly as it reports
// the user's: this flag, raised while the control writes, tells them apart,
// so that the control's own text never comes back to its model as typing.

namespace platform {

class TShowingFlag {
public:
    // True while a write of the control's own is under way.
    explicit operator bool() const { return showing_; }

    // Runs `write` with the flag raised. A write within another leaves it
    // raised until the outer one ends.
    template <class Write> void During(Write&& write) {
        const Lowering lowering{showing_, showing_};
        showing_ = true;
        write();
    }

private:
    // Puts the flag back as it was, also when the write leaves by an exception.
    struct Lowering {
        bool& flag;
        bool before;
        ~Lowering() { flag = before; }
    };

    bool showing_ = false;
};

} // namespace platform
