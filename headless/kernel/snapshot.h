#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/kernel/entity.h"

namespace headless {

class KeptActorObjects;

/// The contents of a save, apart from any running level.
class Snapshot {
public:
    /// Of the running level.
    static Snapshot Take();
    /// Throws a QJException unless the contents are well formed and name only known classes.
    static Snapshot FromBytes(std::string_view contents);
    std::string ToBytes();

    /// Replaces the level's actors; if it throws, they are left half made. Actors whose script objects were
    /// `kept` get those back, instead of new ones with the saved values.
    void Restore(KeptActorObjects* kept = nullptr) const;
    /// The way back from a failed load. An actor that cannot read its own bytes, as happens when its bot file has
    /// been defined anew, starts afresh from its properties.
    void Recover(KeptActorObjects& kept);

private:
    struct Actor {
        static constexpr u32 NO_BONE = 0xFFFFFFFF;

        u32 id = 0;
        u32 parentId = 0;          ///< 0 for none.
        u32 parentBone = NO_BONE;  ///< With one, it hangs on that body part of the parent.
        const meta::Table* table = nullptr;
        com::qjstring properties;
        com::qjstring bytes;  ///< Of its `BinarySerialize`.
        bool startsAfresh = false;

        void NoteParent(const eg::Entity* parent);
        /// The parent must have had its update, which makes its model.
        void HangOnBodyPart(eg::Entity& entity) const;
        void BinarySerialize(io::MemArchive& archive);
    };

    void BinarySerialize(io::MemArchive& archive);
    std::vector<eg::Entity*> CreateActors() const;
    void ReadProperties(const std::vector<eg::Entity*>& entities) const;
    void ReadBytes(const std::vector<eg::Entity*>& entities) const;

    u32 m_uiTime = 0;
    std::uint64_t m_uiRandomState = 0;
    std::vector<Actor> m_actors;  ///< Oldest first.
    com::qjstring m_storedValues;
};

}  // namespace headless
