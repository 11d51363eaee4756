/*
 * Takes the actors, clock and random generator of a level into plain data and puts them back. Each
 * actor yields one block of reflected properties and one of what its own BinarySerialize stores,
 * and a further block holds the script values of all. Restore creates every actor before it fills
 * any in, and works through the blocks by index, so the list of entities and m_actors must keep
 * the same order. Most transfer code serves both directions, with the archive's mode deciding
 * which.
 */
#include "headless/kernel/snapshot.h"

#include "binding/archive.h"
#include "binding/math/random.h"
#include "headless/animation/model.h"
#include "headless/kernel/classes.h"
#include "headless/kernel/clock.h"
#include "headless/kernel/entities.h"
#include "headless/kernel/entity_list.h"
#include "headless/kernel/entity_record.h"
#include "headless/kernel/game_code.h"
#include "headless/runtime/reflection.h"
#include "headless/script/actor_object.h"
#include "headless/script/stored_values.h"

namespace headless {
namespace {

// This makes 24 bytes: three numbers, and one more u32 for each of the three texts, which even an
// empty text takes.
constexpr u32 MIN_ACTOR_SIZE = 6 * sizeof(u32);

// Carries the place of the failing actor in m_actors, so that Recover can mark that one and try
// again.
struct UnreadableActor : readError {
    UnreadableActor(const std::exception& cause, std::size_t place) : readError(cause.what()), index(place) {}

    std::size_t index;
};

/// A block is one of the engine's texts, and so is the whole save: `what` it holds can be no longer.
template <class Writer>
com::qjstring WriteBlock(const com::qjstring& name, const com::qjstring& what, Writer write) {
    io::MemRawBuffer buffer;
    io::MemArchive archive(name, io::MemArchive::Mode::WRITING, &buffer);
    write(archive);
    if (buffer.GetSize() > com::qjstring::max_size) {
        throw io::MemArchive::ArchiveSizeError(com::va("%s take %u bytes, and a save holds at most %u", what.c_str(),
                                                       buffer.GetSize(), com::qjstring::max_size));
    }
    return com::qjstring(std::string_view(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize()));
}

/// It is an error to read past the block's end, or to stop short of it. A length or a count that no save can hold
/// is refused with what the archive found, which its own text does not say.
template <class Reader>
void ReadBlock(const com::qjstring& name, std::string_view block, Reader read) {
    io::MemRawBuffer buffer;
    buffer.Append(block.data(), static_cast<u32>(block.size()));
    buffer.StartReading();
    io::MemArchive archive(name, io::MemArchive::Mode::READING, &buffer);
    try {
        read(archive);
    } catch (const io::MemArchive::ImpossibleLength& error) {
        throw io::MemArchive::ArchiveSizeError(error.refusal);
    } catch (const io::MemArchive::ImpossibleCount& error) {
        throw readError(error.refusal);
    }
    if (archive.GetBytesLeft() != 0)
        archive.OnReadError("bytes left over");
}

template <class T>
bool IsUsable(const T& value) {
    // Only types with an IsFinite member are tested; all others, plain numbers included, pass.
    if constexpr (requires { value.IsFinite(); })
        return value.IsFinite();
    return true;
}

template <class T>
void TransferProperty(io::MemArchive& archive, eg::Entity& entity, const meta::TypedField<T>& field) {
    // When writing, this is the value saved. When reading, it is overwritten by the archive, and
    // an unusable result is dropped, so the entity keeps what it had.
    T value = field.GetValue(entity);
    archive.Transfer(value);
    if (archive.IsReading() && IsUsable(value))
        field.SetValue(entity, value);
}

void TransferProperties(io::MemArchive& archive, eg::Entity& entity) {
    for (const meta::Field& field : meta::FieldIterator(entity.GetClassMetadata())) {
        // Fields are stored without names, so reading must visit the same fields in the same order
        // as writing did.
        if (!(field.GetFlags() & meta::FIELD_COMPUTED))
            meta::VisitField(field, [&](const auto& typed) { TransferProperty(archive, entity, typed); });
    }
}

bool IsSaved(const eg::Entity& entity) {
    // An actor whose class has no factory could not be created again, so it is left out.
    return entity.GetRecord().ownedByLevel && FindFactory(*entity.GetClassMetadata());
}

}  // namespace

Snapshot Snapshot::Take() {
    // Writing calls the entities' own code; the scope keeps any of them from being destroyed while
    // their pointers are in use.
    const GameCodeScope scope;
    Snapshot snapshot;
    snapshot.m_uiTime = eg::g_pTimeManager->GetTime();
    snapshot.m_uiRandomState = mt::g_Rnd.GetState();

    std::vector<eg::Entity*> entities;
    ForEachEntity([&](eg::Entity& entity) {
        if (IsSaved(entity))
            entities.push_back(&entity);
    });
    for (eg::Entity* entity : entities) {
        const meta::Table* table = entity->GetClassMetadata();
        const com::qjstring& name = table->GetName();
        snapshot.m_actors.push_back(
            {.id = entity->GetId(),
             .table = table,
             .properties = WriteBlock(name, "the properties of a " + name,
                                      [&](auto& archive) { TransferProperties(archive, *entity); }),
             .bytes = WriteBlock(name, "the saved fields of a " + name,
                                 [&](auto& archive) { entity->BinarySerialize(archive); })});
        snapshot.m_actors.back().NoteParent(entity->GetParent());
    }
    snapshot.m_storedValues = WriteBlock("script values", "the script values of the actors",
                                         [&](auto& archive) { WriteStoredValues(archive, entities); });
    return snapshot;
}

Snapshot Snapshot::FromBytes(std::string_view contents) {
    Snapshot snapshot;
    ReadBlock("save", contents, [&](io::MemArchive& archive) { snapshot.BinarySerialize(archive); });
    return snapshot;
}

std::string Snapshot::ToBytes() {
    const auto write = [&](io::MemArchive& archive) { BinarySerialize(archive); };
    return std::string(WriteBlock("save", "the actors with their script values", write).view());
}

void Snapshot::BinarySerialize(io::MemArchive& archive) {
    archive.Transfer(m_uiTime, m_uiRandomState);
    archive.TransferElements(m_actors, MIN_ACTOR_SIZE, [&](Actor& actor) { actor.BinarySerialize(archive); });
    archive.Transfer(m_storedValues);
}

/// The child of an actor that is not saved goes to that actor's parent.
void Snapshot::Actor::NoteParent(const eg::Entity* parent) {
    // Climbs past actors that are not saved. If C hangs on an unsaved B, and B on a saved A, then
    // C is stored with A's id as its parent.
    while (parent && parent->GetRecord().ownedByLevel && !IsFixture(*parent) && !IsSaved(*parent))
        parent = parent->GetParent();
    if (!parent)
        return;
    if (parent->GetRecord().ownedByLevel) {
        parentId = parent->GetId();
    } else if (const auto address = Model::GetAddressOf(*parent)) {
        // A parent that the level does not own may be a body part, which is stored as its owner's
        // id and a bone. If it is neither, parentId stays 0.
        parentId = address->ownerId;
        parentBone = address->bone;
    }
}

void Snapshot::Actor::HangOnBodyPart(eg::Entity& entity) const {
    // The owner must have a lower id, as it would if it were made and updated earlier. Actor 7 may
    // hang on a bone of actor 5, but not on one of 9 or of itself.
    if (parentBone == NO_BONE || parentId >= id)
        return;
    if (eg::Entity* part = Model::FindBodyPart({parentId, parentBone}))
        part->Insert(&entity);
}

void Snapshot::Actor::BinarySerialize(io::MemArchive& archive) {
    com::qjstring className = table ? table->GetName() : EMPTY_STRING;
    archive.Transfer(id, parentId, parentBone, className, properties, bytes);
    if (archive.IsWriting())
        return;
    // The class travels by name, and the table is looked up again, since a pointer means nothing
    // in another run.
    table = FindActorClass(className);
    if (!table)
        archive.OnReadError("unknown class '" + className + "'");
    if (id == 0 || id >= SAVED_ID_LIMIT)
        archive.OnReadError("impossible entity id");
}

void Snapshot::Restore(KeptActorObjects* kept) const {
    // Comes before the scope below, since no entity is destroyed while one exists, and it frees
    // the ids that CreateActors needs.
    DestroyActors();
    SetClock(m_uiTime);

    const GameCodeScope scope;
    const std::vector<eg::Entity*> entities = CreateActors();
    StoredValues storedValues;
    // With kept objects the saved script values are not read, and storedValues stays empty.
    if (kept)
        kept->GiveBack();
    else
        ReadBlock("script values", m_storedValues.view(), [&](auto& archive) { storedValues.Read(archive, entities); });

    // An update is built on the saved state, but may put part of it back to how a new actor starts.
    ReadProperties(entities);
    storedValues.GiveTo(entities);
    // Goes in list order, because an actor can hang on a body part only after its owner's update
    // has made the model.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        m_actors[i].HangOnBodyPart(*entities[i]);
        entities[i]->UpdateProperties();
    }
    ReadProperties(entities);
    storedValues.GiveTo(entities);

    // Read after the updates and the second round of properties, so that neither overwrites what
    // the actors load themselves.
    ReadBytes(entities);
    for (eg::Entity* entity : entities) {
        const GameCodeScope own(entity);
        entity->OnAfterLoading();
    }
    // Seeded last, so that random numbers drawn while the actors are built do not shift the
    // restored sequence.
    mt::g_Rnd.Seed(m_uiRandomState);
}

void Snapshot::Recover(KeptActorObjects& kept) {
    try {
        Restore(&kept);
    } catch (const UnreadableActor& error) {
        // Each retry skips the bytes of one more actor, so there are at most as many retries as
        // actors. Other errors go on to the caller.
        m_actors[error.index].startsAfresh = true;
        // The failed attempt has already given the kept objects back, so they are kept anew before
        // the next one destroys the actors.
        KeptActorObjects keptAgain;
        Recover(keptAgain);
    }
}

std::vector<eg::Entity*> Snapshot::CreateActors() const {
    // All ids are reserved first, so that an entity constructed along the way does not take one
    // that a later actor needs.
    for (const Actor& actor : m_actors)
        ReserveEntityIds(actor.id);

    std::vector<eg::Entity*> entities;
    for (const Actor& actor : m_actors) {
        if (FindEntity(actor.id))
            throw readError(com::va("the entity id %u is taken", actor.id));
        // An actor on a body part starts without a parent; HangOnBodyPart attaches it later, when
        // the model exists.
        eg::Entity* parent = actor.parentBone == Actor::NO_BONE ? FindEntity(actor.parentId) : nullptr;
        // Must come right before the creation, because the next entity constructed takes this id,
        // whichever it is.
        ExpectEntityId(actor.id);
        std::unique_ptr<eg::Entity> entity = CreateEntity(*actor.table);
        entities.push_back(entity.get());
        AddToLevel(std::move(entity), parent);
    }
    return entities;
}

void Snapshot::ReadProperties(const std::vector<eg::Entity*>& entities) const {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        ReadBlock(m_actors[i].table->GetName(), m_actors[i].properties.view(),
                  [&](io::MemArchive& archive) { TransferProperties(archive, *entities[i]); });
    }
}

void Snapshot::ReadBytes(const std::vector<eg::Entity*>& entities) const {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (m_actors[i].startsAfresh)
            continue;
        try {
            // Naming the entity puts off any update that its reading asks for, which would
            // otherwise run on half-read fields.
            const GameCodeScope own(entities[i]);
            ReadBlock(m_actors[i].table->GetName(), m_actors[i].bytes.view(),
                      [&](io::MemArchive& archive) { entities[i]->BinarySerialize(archive); });
        } catch (const std::exception& error) {
            throw UnreadableActor(error, i);
        }
    }
}

}  // namespace headless
