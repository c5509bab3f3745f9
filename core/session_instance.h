#pragma once

namespace zelvar::core {

// The operating system's way of keeping one Zelvar per user session: a claim
// that one process of the user's session holds at a time (a name on the
// session bus, a lock, a named mutex), and a way to ask the process that
// holds it to bring its window to the front.
class SessionInstance {
public:
    enum class Claim {
        // This process holds the claim now, until it ends.
        Ours,
        // Another Zelvar of the same user's session holds it.
        Taken,
        // There was nothing to ask (no session bus and no runtime folder to
        // lock, say): whether another Zelvar runs cannot be told.
        Unknown,
    };

    virtual ~SessionInstance() = default;

    // Tries to take the claim; may be asked again, and then answers Ours at
    // once if this process holds it already.
    virtual Claim claim() = 0;

    // Asks the Zelvar that holds the claim to bring its window to the front;
    // true once it has said that it did. Waits for that answer a bounded
    // time of the platform's, never for ever.
    virtual bool askToRestore() = 0;
};

}  // namespace zelvar::core
