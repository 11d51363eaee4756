/*
 * Tests the binary archive and its buffer: the byte layout, reading back, and above all how
 * damaged or truncated data is treated. A test writes values through the Archive fixture and reads
 * them with one or more readers over the same buffer. By default a short read throws; with
 * STATE_NO_THROW it is only noted, and what had arrived is kept.
 */
#include "binding/archive.h"

#include <gmock/gmock.h>

namespace {

using io::MemArchive;
using testing::AllOf;
using testing::ThrowsMessage;

struct Archive : testing::Test {
    template <class... Values>
    void Write(Values... values) {
        MemArchive("save", MemArchive::Mode::WRITING, &buffer).Transfer(values...);
    }
    // Rewinds the buffer, so each reader begins at the first byte and several can read the same
    // data in turn.
    MemArchive Reader(u32 state = 0) {
        buffer.StartReading();
        return {"save", MemArchive::Mode::READING, &buffer, state};
    }

    io::MemRawBuffer buffer;
};

// The 22 bytes are the number with its lowest byte first, the flag, three zeros of padding, the
// length 2 with its letters, the length 0 alone, and the float 0x3F800000.
TEST_F(Archive, IsPlainLittleEndianBytes) {
    Write(0x01020304, true, io::Padding<3>{}, com::qjstring("ab"), com::qjstring(), 1.0f);
    EXPECT_THAT(std::vector(buffer.GetData(), buffer.GetData() + buffer.GetSize()),
                testing::ElementsAre(4, 3, 2, 1, 1, 0, 0, 0, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0, 0, 0, 0x80, 0x3F));
}

// The five old points must give way to the one stored. Reading into a copy must not change the
// string it was copied from, and the byte 0x7F must become a proper true, which converts to 1.
TEST_F(Archive, ReadsBackWhatWasWritten) {
    Write(com::qjstring("text"), std::vector<mt::Vector3>{{1, 2, 3}}, u8{0x7F});
    const com::qjstring shared = "four";
    com::qjstring text = shared;
    std::vector<mt::Vector3> points(5);
    bool flag = false;
    Reader().Transfer(text, points, flag);
    EXPECT_EQ(text, "text");
    EXPECT_EQ(shared, "four");
    EXPECT_THAT(points, testing::ElementsAre(mt::Vector3{1, 2, 3}));
    EXPECT_EQ(static_cast<int>(flag), 1);
}

TEST_F(Archive, AShortReadThrowsOrIsOnlyNoted) {
    Write(u8{1}, u8{2}, u8{3});
    u32 word = 0xFF000000;
    EXPECT_THAT(
        [&] { Reader().Read(word); },
        ThrowsMessage<readError>("save - amount of read bytes not equal to requested (current position = 0x3)"));

    MemArchive quiet = Reader(MemArchive::STATE_NO_THROW);
    EXPECT_EQ(quiet.ReadRaw(&word, 4), 3u);
    // Three bytes arrived and filled the lower part; the top byte keeps its old 0xFF.
    EXPECT_EQ(word, 0xFF030201);
    EXPECT_TRUE(quiet.HasFailed());
}

// The stored length promises 300 million elements, but one byte follows. Reading must fail without
// first reserving room for them, so the sum of the sizes stays at 1 at most.
TEST_F(Archive, AStoredLengthIsNotBelievedBeforeItsBytesExist) {
    Write(300000000, u8{'x'});
    com::qjstring text;
    std::vector<mt::Vector3> points;
    std::vector<std::pair<int, int>> pairs;
    EXPECT_THROW(Reader().Read(text), readError);
    EXPECT_THROW(Reader().Read(points), readError);
    EXPECT_THROW(Reader().TransferIntPairs(pairs), readError);
    EXPECT_LE(text.length() + points.capacity() + pairs.capacity(), 1u);
}

TEST_F(Archive, AnArrayCutShortKeepsWhatWasThereAndNamesWhereItEnded) {
    // 4 bytes of count, 24 of floats and 5 more make 33, or 0x21, where reading ends. The third
    // point has 5 of its 12 bytes and is dropped.
    Write(3, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, u8{7}, u8{8}, u8{9}, u8{10}, u8{11});
    const char* const endOfData = "save - amount of read bytes not equal to requested (current position = 0x21)";
    std::vector<mt::Vector3> points;
    EXPECT_THAT([&] { Reader().Read(points); }, ThrowsMessage<readError>(endOfData));
    MemArchive quiet = Reader(MemArchive::STATE_NO_THROW);
    quiet.Read(points);
    EXPECT_TRUE(quiet.HasFailed());
    EXPECT_THAT(points, testing::ElementsAre(mt::Vector3{1, 2, 3}, mt::Vector3{4, 5, 6}));
}

TEST_F(Archive, AMapCutShortKeepsWhatWasThereAndNamesWhereItEnded) {
    // 4 + 24 + 1 = 29, or 0x1d. The three whole pairs are kept, and are sorted by key even though
    // reading failed.
    Write(4, 5, 1, 2, 7, 6, 3, u8{1});
    const char* const endOfData = "save - amount of read bytes not equal to requested (current position = 0x1d)";
    std::vector<std::pair<int, int>> pairs;
    EXPECT_THAT([&] { Reader().TransferIntPairs(pairs); }, ThrowsMessage<readError>(endOfData));
    MemArchive quiet = Reader(MemArchive::STATE_NO_THROW);
    quiet.TransferIntPairs(pairs);
    EXPECT_TRUE(quiet.HasFailed());
    EXPECT_THAT(pairs, testing::ElementsAre(std::pair{2, 7}, std::pair{5, 1}, std::pair{6, 3}));
}

/// An error whose text is `text`, and which refuses a save with `refusal`.
template <class Impossible>
auto Refuses(const char* text, const char* refusal) {
    return testing::Throws<Impossible>(AllOf(testing::Property(&QJException::what, testing::StrEq(text)),
                                             testing::Field(&Impossible::refusal, refusal)));
}

TEST_F(Archive, AnImpossibleLengthOrCountHasItsOwnErrorThatSaysWhatWasFound) {
    // This is 2 to the power of 29, so at 8 bytes a pair the size would be 2 to the power of 32,
    // which wraps to 0 in 32 bits. Such counts throw even with STATE_NO_THROW, and the position
    // 0x4 is just behind the count.
    Write(536870912);
    com::qjstring text = "kept";
    std::vector<mt::Vector3> points;
    std::vector<std::pair<int, int>> pairs;
    EXPECT_THAT([&] { Reader().Read(text); },
                Refuses<MemArchive::ImpossibleLength>("save (current position = 0x4)",
                                                      "an impossible length: save (current position = 0x4)"));
    EXPECT_EQ(text, "kept");
    EXPECT_THAT(
        [&] { Reader(MemArchive::STATE_NO_THROW).Read(points); },
        Refuses<MemArchive::ImpossibleCount>("readError", "an impossible count: save (current position = 0x4)"));
    EXPECT_THAT(
        [&] { Reader().TransferIntPairs(pairs); },
        Refuses<MemArchive::ImpossibleCount>("too many pairs", "an impossible count: save (current position = 0x4)"));
}

// The key 5 comes twice, with 1 and then 9, and the 1 stays. The pair that was in the vector
// before is discarded.
TEST_F(Archive, AMapIsSortedAndKeepsTheFirstOfEqualKeys) {
    Write(3, 5, 1, 2, 7, 5, 9);
    std::vector<std::pair<int, int>> pairs{{8, 8}};
    Reader().TransferIntPairs(pairs);
    EXPECT_THAT(pairs, testing::ElementsAre(std::pair{2, 7}, std::pair{5, 1}));
}

TEST_F(Archive, AStateThatDoesNotExistIsRefused) {
    enum class State { OFF, ON };
    State state = State::OFF;
    // The last state is ON, which is 1, so 2 is the first value out of range.
    Write(2);
    EXPECT_THROW(Reader().TransferEnum(state, State::ON), readError);
}

TEST_F(Archive, ItsBufferDoublesTheRequestAndNeverWraps) {
    const char bytes[10] = {};
    buffer.Append(bytes, 10);
    EXPECT_EQ(buffer.GetCapacity(), 10u);
    buffer.Append(bytes, 4);
    // The second append needs 10 + 4 = 14 bytes, and the buffer grows to twice that.
    EXPECT_EQ(buffer.GetCapacity(), 28u);
    // In 32 bits 14 + 0xFFFFFFF8 wraps to 6, which would seem to fit into 28. The append must
    // throw instead, and leave the size at 14.
    EXPECT_THROW(buffer.Append(bytes, 0xFFFFFFF8), std::bad_alloc);
    EXPECT_EQ(buffer.GetSize(), 14u);
}

}  // namespace
