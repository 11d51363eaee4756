#pragma once

#include <vector>

class PHLinked;

/// One side of a many-to-many link between physics bodies. A link stands in the lists of both sides, and
/// ends when either goes.
class PHLinker {
public:
    PHLinker() = default;
    PHLinker(const PHLinker&) = delete;
    PHLinker& operator=(const PHLinker&) = delete;
    virtual ~PHLinker();

    /// Does nothing if the two are linked already.
    void Link(PHLinked& linked);
    const std::vector<PHLinked*>& GetLinked() const { return m_linked; }

private:
    friend class PHLinked;

    std::vector<PHLinked*> m_linked;
};

/// The other side.
class PHLinked {
public:
    PHLinked() = default;
    PHLinked(const PHLinked&) = delete;
    PHLinked& operator=(const PHLinked&) = delete;
    virtual ~PHLinked() { UnlinkAll(); }

    void UnlinkAll();
    const std::vector<PHLinker*>& GetLinkers() const { return m_linkers; }

private:
    friend class PHLinker;

    std::vector<PHLinker*> m_linkers;
};
