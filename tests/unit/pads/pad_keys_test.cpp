// What a pad's buttons stand for: the table of presses and the keys they give, and a
// name spelt letter by letter.
#include <gtest/gtest.h>

#include <string>

#include "game/pads/letter_wheel.h"
#include "game/pads/pad_captions.h"
#include "game/pads/pad_keys.h"

using namespace youlong;

namespace {

// Builds snapshots of what the game is showing, asks padKey which keyboard key a pad button stands
// for there, and compares both the key code and the shift flag. The scenes stack: the paused and
// finished rounds start from a running one and change what differs, so a change to the running
// scene reaches them too. The other tests turn letters of a name in place with turnWheel and
// compare the Chinese captions padCaptionOf gives for pads that come and go. Each test makes its
// own values, so they can run in any order.
PadScene title() { return {}; }
// The directions stay at their defaults here, because steering looks at who owns which snake and
// not at where the snakes are heading.
PadScene swapped() {
    PadScene s;
    s.playScreen = s.roundLive = s.twoPlayer = s.swapped = true;
    return s;
}
// The two directions are those in force for snake 1 and snake 2, in that order. The steering keys
// keep their defaults, which the table expects to be the arrows for snake 1 and W/A/S/D for snake
// 2.
PadScene playing(bool twoPlayer) {
    PadScene s;
    s.playScreen = true;
    s.roundLive = true;
    s.twoPlayer = twoPlayer;
    s.dir = {kKeyLeft, kKeyS};
    return s;
}
// The round stays live, which is what separates a pause from a round that is over: Start gives a
// direction here and Enter there. A 0 in dir means that snake has not moved yet.
PadScene paused(bool twoPlayer, std::array<int, 2> dir) {
    PadScene s = playing(twoPlayer);
    s.paused = true;
    s.dir = dir;
    return s;
}
// The play screen stays on, so this differs from the title although Start gives Enter in both.
PadScene roundOver() {
    PadScene s = playing(false);
    s.roundLive = false;
    return s;
}

}  // namespace

TEST(PadKeys, EachPressGivesTheKeyItStandsForWhereItIsPressed) {
    struct Case {
        const char* where;
        PadScene scene;
        int slot;
        PadButton button;
        // An empty key means the press gives nothing, as for a third pad in a two-player round.
        PadKey key;
    };
    // Slots count from 0, so slot 1 is pad 2. For Start in a pause with directions {Up, A}, slot 1
    // gives A, its own snake's; with {Up, 0} it falls back to Up.
    const Case cases[] = {
        // One player: every pad steers the one snake with its keys, the arrows.
        {"one player, pad 1", playing(false), 0, PadButton::Up, {kKeyUp}},
        {"one player, pad 2 steers the same snake", playing(false), 1, PadButton::Left, {kKeyLeft}},
        // Two players: pad 1 snake 1 on its keys, pad 2 snake 2 on W/A/S/D, a third none.
        {"two players, pad 1", playing(true), 0, PadButton::Right, {kKeyRight}},
        {"two players, pad 2 up", playing(true), 1, PadButton::Up, {kKeyW}},
        {"two players, pad 2 down", playing(true), 1, PadButton::Down, {kKeyS}},
        {"two players, pad 2 left", playing(true), 1, PadButton::Left, {kKeyA}},
        {"two players, pad 2 right", playing(true), 1, PadButton::Right, {kKeyD}},
        {"two players, pad 3 steers nothing", playing(true), 2, PadButton::Up, {}},
        {"swapped, pad 1 steers snake 2", swapped(), 0, PadButton::Up, {kKeyW}},
        {"swapped, pad 2 steers snake 1", swapped(), 1, PadButton::Up, {kKeyUp}},
        // The rest of the play.
        {"A is Enter", playing(true), 1, PadButton::A, {kKeyEnter}},
        {"B is Esc", playing(false), 0, PadButton::B, {kKeyEsc}},
        {"X is the space bar", playing(false), 0, PadButton::X, {kKeySpace}},
        {"Start pauses a running round", playing(false), 0, PadButton::Start, {kKeySpace}},
        {"Start goes on with the direction in force", paused(false, {kKeyDown, 0}), 0, PadButton::Start, {kKeyDown}},
        {"... of the pad's own snake", paused(true, {kKeyUp, kKeyA}), 1, PadButton::Start, {kKeyA}},
        {"... or the other's, when its own never moved", paused(true, {kKeyUp, 0}), 1, PadButton::Start, {kKeyUp}},
        {"a pause before any move: a direction goes on", paused(false, {0, 0}), 0, PadButton::Start, {}},
        {"Start on a round that is over starts the next", roundOver(), 0, PadButton::Start, {kKeyEnter}},
        {"the ring keys do nothing in play", playing(false), 0, PadButton::R1, {}},
        // The title, the panels, the boxes: the D-pad is the arrows whichever pad.
        {"title, pad 2 down", title(), 1, PadButton::Down, {kKeyDown}},
        {"title, pad 1 left", title(), 0, PadButton::Left, {kKeyLeft}},
        {"title, Start is Enter", title(), 0, PadButton::Start, {kKeyEnter}},
        {"panel, B is Esc", title(), 3, PadButton::B, {kKeyEsc}},
        {"panel, X acts on the marked control", title(), 0, PadButton::X, {kKeySpace}},
        {"panel, R1 is Tab", title(), 0, PadButton::R1, {kKeyTab}},
        {"panel, Back is Tab too", title(), 1, PadButton::Back, {kKeyTab}},
        {"panel, L1 is Shift+Tab", title(), 0, PadButton::L1, {kKeyTab, true}},
    };
    for (const Case& c : cases) {
        const PadKey got = padKey(c.scene, c.slot, c.button);
        EXPECT_EQ(got.code, c.key.code) << c.where;
        // Shift has to be compared as well: R1 and L1 both give Tab, and this flag alone tells
        // them apart.
        EXPECT_EQ(got.shift, c.key.shift) << c.where;
    }
}

TEST(PadKeys, APadsKeysFollowTheSnakesKeysAsTheGameHasThem) {
    PadScene s = playing(true);
    // Replaces snake 2's keys, which pad 2 steers while the pads are not swapped. Up must give the
    // second entry and Right the third, so the order inside the array matters; a fixed W/A/S/D
    // table in padKey would fail here.
    s.steering[1] = {'J', 'I', 'L', 'K'};
    EXPECT_EQ(padKey(s, 1, PadButton::Up).code, 'I');
    EXPECT_EQ(padKey(s, 1, PadButton::Right).code, 'L');
}

TEST(LetterWheel, TheDPadSpellsANameWithinItsLength) {
    struct Case {
        const char* what;
        std::u32string text;
        // The cursor may equal the length of the text, which is the empty place after the last
        // letter.
        size_t cursor;
        std::vector<PadButton> presses;
        std::u32string spelt;
        size_t cursorAfter;
    };
    using B = PadButton;
    // Up, Right, Up, Up on an empty name: the first Up puts A at place 0, Right moves to the empty
    // place 1, the next Up puts A there and the last turns it to B, giving AB with the cursor at
    // 1. At the limit of seven, Up with the cursor at 7 turns G at place 6 into H and leaves the
    // cursor there.
    const Case cases[] = {
        {"up on an empty name puts the first letter", U"", 0, {B::Up}, U"A", 0},
        {"down wraps round to the last", U"", 0, {B::Down}, U"9", 0},
        {"up turns the letter under the cursor", U"", 0, {B::Up, B::Up, B::Up}, U"C", 0},
        {"right moves on to a new place", U"", 0, {B::Up, B::Right, B::Up, B::Up}, U"AB", 1},
        {"left goes back to turn an earlier letter", U"AB", 1, {B::Left, B::Down}, U"9B", 0},
        {"the wheel wraps from 9 to A", U"9", 0, {B::Up}, U"A", 0},
        {"a typed letter off the wheel turns onto it", U"龙", 0, {B::Up}, U"A", 0},
        {"X rubs out the letter under the cursor", U"ABC", 1, {B::X}, U"AC", 1},
        {"X after the last rubs out the last", U"ABC", 3, {B::X}, U"AB", 2},
        {"left at the start stays", U"AB", 0, {B::Left}, U"AB", 0},
        {"a full name gets no new place", U"ABCDEFG", 6, {B::Right, B::Up}, U"ABCDEFH", 6},
        {"a full name with the cursor after it turns the last", U"ABCDEFG", 7, {B::Up}, U"ABCDEFH", 6},
        {"X on an empty name does nothing", U"", 0, {B::X}, U"", 0},
    };
    for (const Case& c : cases) {
        SpeltName name{c.text, c.cursor};
        // The result must be true even for presses that change nothing, such as Left at the start
        // or X on an empty name. It says the wheel has taken the button, not that the text is
        // different.
        for (PadButton b : c.presses) EXPECT_TRUE(turnWheel(name, b, 7)) << c.what;
        EXPECT_EQ(name.text, c.spelt) << c.what;
        EXPECT_EQ(name.cursor, c.cursorAfter) << c.what;
    }
    SpeltName name{U"AB", 1};
    // False leaves these buttons to the box around the name, and the text must come through
    // untouched.
    for (PadButton b : {B::A, B::B, B::Start, B::R1}) EXPECT_FALSE(turnWheel(name, b, 7)) << "the box's own keys";
    EXPECT_EQ(name.text, U"AB");
}

TEST(PadCaptions, APadTakenOrLetGoIsSaidShortly) {
    // Slots count from 0 but captions from 1. This one says pad 1 is connected and steers snake 1,
    // with no remark on the layout because no generic kind was given.
    EXPECT_EQ(padCaptionOf({PadEvent::Plugged, 0}), "手柄1已连接：操纵蛇1");
    // The button is given here just to reach the kind, the field after it. A generic pad adds the
    // remark in brackets that its buttons follow the common layout.
    EXPECT_EQ(padCaptionOf({PadEvent::Plugged, 1, PadButton::A, PadKind::Generic}),
              "手柄2已连接：双雄模式操纵蛇2（按键按通用布局）");
    EXPECT_EQ(padCaptionOf({PadEvent::Unplugged, 1}), "手柄2已断开");
    // The second argument adds that the game is paused, so the caption depends on what the caller
    // says and not on the event alone.
    EXPECT_EQ(padCaptionOf({PadEvent::Unplugged, 0}, true), "手柄1已断开，游戏暂停");
}
