/*
 * Checks how engine::Json writes records as text and reads them back, and pins down which bad
 * input refuses the whole text and which costs a single value. Save and Pose supply the field
 * types, and most checks write a record out again and compare texts, so one comparison covers its
 * fields together. Reading goes through Parse, Read, ReadTree, Salvage or the streaming reader,
 * and a TreeRead tells whether the top value had the right shape and how many values were
 * rejected. The log sink and minimum level are shared state, so the tests that change them set
 * them again before they end.
 */
#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <random>

#include "engine/Json.h"
#include "engine/Log.h"

using engine::Json;

namespace {

// The gap in the numbering shows that the enumerator's number is written and not its position:
// Busy comes out as 3, not 1.
enum class Mode { Idle = 0, Busy = 3 };

// The defaults differ from zero and empty, so a test can tell a record started from its own
// defaults from one that was merely cleared.
struct Item {
    int Id = 1;
    std::string Name = "item";
    // One walk serves both directions: the visitor gets the key and a reference to the member, so
    // a reader can assign through it. The order of the calls sets the order of the keys in the
    // written text.
    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("Name", Name);
    }
};

// Fields deliberately out of alphabetical order: the declaration order is the save format.
struct Save {
    int Gold = 100;
    int64_t Big = 0;
    // As a double this value would print as 0.10000000149011612, so the expected 0.1 holds only if
    // floats are written with float precision.
    float Speed = 0.1f;
    double Ratio = 0.5;
    bool On = true;
    std::string Name = "new";
    Mode State = Mode::Busy;
    std::vector<int> List{1, 2, 3};
    std::vector<Item> Items{Item{}};
    Item Main;
    // JSON keys are texts, so the level 1 is written as "1" and has to be turned back into an int
    // on reading.
    std::map<int, std::string> ByLevel{{1, "a"}};
    std::map<std::string, int> Counts;
    // Filled here while Maybe starts empty, so the default text shows both a nested record and a
    // null.
    std::shared_ptr<Item> Extra = std::make_shared<Item>();
    std::optional<Item> Maybe;
    template <class V> void Fields(V& v) {
        v("Gold", Gold);
        v("Big", Big);
        v("Speed", Speed);
        v("Ratio", Ratio);
        v("On", On);
        v("Name", Name);
        v("State", State);
        v("List", List);
        v("Items", Items);
        v("Main", Main);
        v("ByLevel", ByLevel);
        v("Counts", Counts);
        v("Extra", Extra);
        v("Maybe", Maybe);
    }
};

// Compared character for character, so a new field, another default or a changed order in Save or
// Item has to be repeated here. The adjacent raw literals join with nothing between them.
constexpr const char* kDefaultText =
    R"({"Gold":100,"Big":0,"Speed":0.1,"Ratio":0.5,"On":true,"Name":"new","State":3,"List":[1,2,3],)"
    R"("Items":[{"Id":1,"Name":"item"}],"Main":{"Id":1,"Name":"item"},"ByLevel":{"1":"a"},"Counts":{},)"
    R"("Extra":{"Id":1,"Name":"item"},"Maybe":null})";

enum class Kind { A = 0, B = 1, C = 2 };
// The unnamed argument only picks the overload by type. C is the highest number taken for a Kind:
// Type 2 is read, while 3 and -1 are rejected. An enumerator added after C has to move this bound
// too.
constexpr Kind EnumLast(Kind) { return Kind::C; }

// A configuration row of the kind assets carry: points, a bounded enum, nested rows.
struct Pose {
    // Vectors are written as lists of numbers, [0,0,0] here, and a list of the wrong length or
    // with one bad entry is rejected whole.
    engine::Vec3 Position{};
    engine::Vec2 Focus{1, 2};
    Kind Type = Kind::B;
    int Count = 4;
    std::vector<Item> Rows;
    Item Main;
    // Starts with an entry so that an empty dictionary in the text, which clears it, differs from
    // an absent key, which leaves {"k":1}.
    std::map<std::string, int> Extra{{"k", 1}};
    template <class V> void Fields(V& v) {
        v("Position", Position);
        v("Focus", Focus);
        v("Type", Type);
        v("Count", Count);
        v("Rows", Rows);
        v("Main", Main);
        v("Extra", Extra);
    }
};

// Uses EXPECT because the fatal ASSERT macros can't return from a function with a result. If the
// text is refused, the failure is recorded and the caller goes on with a default Save.
Save Parsed(const std::string& text) {
    const auto save = Json::Parse<Save>(text);
    EXPECT_TRUE(save.has_value()) << text;
    return save.value_or(Save{});
}

TEST(Json, WritesCompactlyInDeclarationOrderAndReadsBack) {
    EXPECT_EQ(Json::Write(Save{}), kDefaultText);

    Save s;
    s.Gold = -5;
    // 2 to the power of 40 doesn't fit in 32 bits, so a cut to int on either way would show.
    s.Big = int64_t{1} << 40;
    s.Name = "q\"uo\\te\n\x01 ünï";
    s.State = Mode::Idle;
    s.ByLevel = {{-2, "neg"}, {7, "seven"}};
    // Given as b, a, but std::map holds its keys sorted, so a is written first.
    s.Counts = {{"b", 2}, {"a", 1}};
    s.Extra.reset();
    s.Maybe = Item{9, "nine"};
    const std::string text = Json::Write(s);
    EXPECT_NE(text.find(R"("Name":"q\"uo\\te\n\u0001 ünï")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("ByLevel":{"-2":"neg","7":"seven"})"), std::string::npos) << text;
    // Save has no equality operator, so the record read back is written again and the two texts
    // are compared.
    EXPECT_EQ(Json::Write(Parsed(text)), text);
}

TEST(Json, PresentListsRecordsAndNullsReplaceTheDefaults) {
    const Save s = Parsed(R"({"List":[7],"Items":[],"Main":{"Name":"x"},"ByLevel":{"5":"e"},)"
                          R"("Extra":null,"Maybe":{},"Unknown":[1,{"deep":true}],"Gold":3})");
    // The list from the text takes the place of the default 1, 2, 3 and isn't appended to it.
    EXPECT_EQ(s.List, std::vector<int>{7});
    EXPECT_TRUE(s.Items.empty());
    EXPECT_EQ(s.Main.Id, 1);  // a replaced record starts from its own defaults
    EXPECT_EQ(s.Main.Name, "x");
    EXPECT_EQ(s.ByLevel, (std::map<int, std::string>{{5, "e"}}));
    EXPECT_EQ(s.Extra, nullptr);
    // An empty object is still a record: it fills the optional with an Item at its defaults, and
    // only null or an absent key leaves it empty.
    ASSERT_TRUE(s.Maybe.has_value());
    EXPECT_EQ(s.Maybe->Name, "item");
    EXPECT_EQ(s.Gold, 3);
    EXPECT_EQ(s.Name, "new");  // absent keys keep the defaults
}

TEST(Json, ValuesOfTheWrongTypeOrRangeKeepTheDefaultAndLogOnce) {
    // Each text has one fault, hence the single log line expected below. 4294967296 is 2 to the
    // power of 32, whose low 32 bits are zero, so a plain cut to int would give 0 instead of
    // keeping 100. 1e300 is a fine double but too large for a float.
    const std::vector<std::string> cases = {
        R"({"Gold":"many"})", R"({"Gold":1e10})",     R"({"Gold":2.5})",   R"({"Gold":4294967296})",
        R"({"On":1})",        R"({"Name":5})",        R"({"State":"Busy"})", R"({"Speed":1e300})",
        R"({"List":5})",      R"({"Items":{"Id":2}})", R"({"Main":[]})",   R"({"Extra":3})",
        R"({"Counts":[]})",
    };
    for (const auto& text : cases) {
        int lines = 0;
        // The sink holds a reference to lines, which lives for one pass of the loop, so it has to
        // be taken off before the pass ends.
        engine::Log::SetSink([&](engine::LogLevel, std::string_view) { ++lines; });
        EXPECT_EQ(Json::Write(Parsed(text)), kDefaultText) << text;
        engine::Log::SetSink(nullptr);
        EXPECT_EQ(lines, 1) << text;
    }
    // Inside a list or dictionary the bad entry alone is lost.
    const Save s = Parsed(R"({"List":[4,"x",6],"ByLevel":{"x":"bad","2":"ok","3":3},"Gold":2.0})");
    // A bad list entry leaves a 0 in its place, so the later entries keep their positions. A
    // dictionary entry with a bad key or value is dropped altogether.
    EXPECT_EQ(s.List, (std::vector<int>{4, 0, 6}));
    EXPECT_EQ(s.ByLevel, (std::map<int, std::string>{{2, "ok"}}));
    // 2.0 is a whole number and fits an int, unlike the 2.5 above.
    EXPECT_EQ(s.Gold, 2);
}

TEST(Json, TextThatIsNotARecordLeavesTheValueAlone) {
    for (const char* text : {"", "{", "[1]", "null", "{\"Gold\":}"}) {
        Save s;
        // 77 is not the default, so a reader that reset the record before failing would be noticed
        // as well as one that filled it.
        s.Gold = 77;
        EXPECT_FALSE(Json::Read(text, s)) << text;
        EXPECT_EQ(s.Gold, 77);
        EXPECT_FALSE(Json::Parse<Save>(text).has_value());
    }
    // Single quotes are not JSON, so the tree parser is held to the strict grammar too.
    EXPECT_FALSE(Json::ParseTree("{'a':1}").has_value());
    const auto tree = Json::ParseTree(R"({"data":{"list":[1,2]}})");
    ASSERT_TRUE(tree.has_value());
    EXPECT_EQ((*tree)["data"]["list"].size(), 2u);
}

// Long texts grow the written buffer many times over: every escape, bad byte and number lands
// somewhere across a growth, and the text still reads back.
TEST(Json, LongTextsAreWrittenWholeAcrossTheBufferGrowing) {
    // Raw bytes paired with the text expected for them. In the last pair 0x80 is a continuation
    // byte without a lead and 0xC3 a lead without its continuation, so each turns into U+FFFD, the
    // bytes EF BF BD. The order matters: the piece after a raw 0xC3 must not begin with a
    // continuation byte, or the two would form a valid character.
    const std::vector<std::pair<std::string, std::string>> pieces = {
        {"plain", "plain"},
        {"q\"b\\", "q\\\"b\\\\"},
        {"\n\x01\x1f", "\\n\\u0001\\u001f"},
        {"\xC3\xA9\xF0\x9F\x8E\xB2", "\xC3\xA9\xF0\x9F\x8E\xB2"},
        {"\x80\xC3", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const size_t repeat : {1, 7, 100, 5000}) {
        Save s;
        s.Name.clear();
        std::string want;
        for (size_t i = 0; i < repeat; ++i) {
            const auto& [raw, written] = pieces[i % pieces.size()];
            s.Name += raw;
            want += written;
        }
        // Each number takes ten characters and a comma, so 5000 of them add about 55,000 bytes
        // after the long name.
        s.List.assign(repeat, -123456789);
        const std::string text = Json::Write(s);
        EXPECT_NE(text.find("\"Name\":\"" + want + "\","), std::string::npos) << repeat;
        const Save back = Parsed(text);
        EXPECT_EQ(back.List, s.List);
        // The name read back holds U+FFFD where the raw one had bad bytes, so the names themselves
        // differ. The written texts must agree, because a replaced character is written unchanged
        // the second time.
        EXPECT_EQ(Json::Write(back), text);
    }
}

TEST(Json, FloatsAreWrittenAsTheShortestTextThatReadsBack) {
    // Takes in the edges of the float range: negative zero keeps its sign, 1e-45 is the smallest
    // positive float and 3.4028235e+38 the largest, and 16777216 is written without an exponent.
    const std::vector<std::pair<float, const char*>> floats = {
        {0.1f, "0.1"},   {1.0f, "1"},          {-0.0f, "-0"}, {0.3f, "0.3"},        {16777216.0f, "16777216"},
        {1e-45f, "1e-45"}, {3.4028235e38f, "3.4028235e+38"}, {123.456f, "123.456"}, {1e21f, "1e+21"},
    };
    for (const auto& [value, text] : floats) EXPECT_EQ(Json::Write(value), text);
    EXPECT_EQ(Json::Write(0.1), "0.1");
    // JSON has no form for NaN, so 0 is written to keep the text readable.
    EXPECT_EQ(Json::Write(std::vector<float>{std::numeric_limits<float>::quiet_NaN()}), "[0]");

    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 bits(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach tiny and huge values alike. The cast comes first because the
        // generator's result type may be wider than 32 bits and bit_cast needs equal sizes.
        const auto value = std::bit_cast<float>(static_cast<uint32_t>(bits()));
        if (!std::isfinite(value)) continue;
        float back = 0;
        ASSERT_TRUE(Json::Read(Json::Write(value), back));
        // Compares bits because == would take -0 and 0 for the same value.
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(value)) << Json::Write(value);
    }
}

TEST(Json, ReadTreeReadsAParsedTreeByTheReplaceRuleAndReportsRejectedValues) {
    struct Case {
        const char* tree;
        const char* want;  // the record written back after the read
        int rejected;
        // Path of the first rejected value, with dots between the keys and no list index: a bad Id
        // inside a Rows entry is "Rows.Id". First doesn't mean first in the text, since Count is
        // named before Main although Main stands ahead of it there.
        const char* first;
    };
    constexpr const char* kDefaults =
        R"({"Position":[0,0,0],"Focus":[1,2],"Type":1,"Count":4,"Rows":[],"Main":{"Id":1,"Name":"item"},"Extra":{"k":1}})";
    // 2147483648 and -2147483649 lie one step outside the int range. In the last case the bad Id
    // keeps its default and the 5 becomes a default Item, so Rows still has two entries while two
    // values are rejected.
    const std::vector<Case> cases = {
        {R"({})", kDefaults, 0, ""},
        {R"({"Unknown":{"deep":[1]},"type":"Pose"})", kDefaults, 0, ""},
        {R"({"Count":7,"Position":[1.5,-2,3],"Type":2,"Extra":{}})",
         R"({"Position":[1.5,-2,3],"Focus":[1,2],"Type":2,"Count":7,"Rows":[],"Main":{"Id":1,"Name":"item"},"Extra":{}})", 0, ""},
        {R"({"Main":{"Name":"x"},"Rows":[{"Id":5},{},{"Name":"n"}]})",
         R"({"Position":[0,0,0],"Focus":[1,2],"Type":1,"Count":4,"Rows":[{"Id":5,"Name":"item"},{"Id":1,"Name":"item"},)"
         R"({"Id":1,"Name":"n"}],"Main":{"Id":1,"Name":"x"},"Extra":{"k":1}})", 0, ""},
        {R"({"Count":"many"})", kDefaults, 1, "Count"},
        {R"({"Count":2147483648})", kDefaults, 1, "Count"},
        {R"({"Count":-2147483649})", kDefaults, 1, "Count"},
        {R"({"Type":3})", kDefaults, 1, "Type"},
        {R"({"Type":-1})", kDefaults, 1, "Type"},
        {R"({"Position":[1,2]})", kDefaults, 1, "Position"},
        {R"({"Focus":[1,"y"]})", kDefaults, 1, "Focus"},
        {R"({"Position":[1,2,1e300]})", kDefaults, 1, "Position"},
        {R"({"Main":[],"Count":"x"})", kDefaults, 2, "Count"},
        {R"({"Main":{"Id":1.5}})", kDefaults, 1, "Main.Id"},
        {R"({"Rows":[{"Id":"x"},5]})",
         R"({"Position":[0,0,0],"Focus":[1,2],"Type":1,"Count":4,"Rows":[{"Id":1,"Name":"item"},{"Id":1,"Name":"item"}],)"
         R"("Main":{"Id":1,"Name":"item"},"Extra":{"k":1}})", 2, "Rows.Id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tree);
        const auto tree = Json::ParseTree(c.tree);
        ASSERT_TRUE(tree.has_value());
        Pose pose;
        const engine::TreeRead read = Json::ReadTree(*tree, pose);
        // Rejected values don't touch this flag: it only says that the top of the tree was an
        // object.
        EXPECT_TRUE(read.shaped);
        EXPECT_EQ(read.rejected, c.rejected);
        EXPECT_EQ(read.firstRejected, c.first);
        EXPECT_EQ(read.Clean(), c.rejected == 0);
        EXPECT_EQ(Json::Write(pose), c.want);
    }
}

TEST(Json, ReadTreeReadsARecordInPlaceAndLeavesItAloneWhenTheTreeIsNoObject) {
    Pose pose;
    // Neither this count nor the name below is a default, so a read that first reset the record
    // would fail the checks.
    pose.Count = 9;
    pose.Main.Name = "kept";
    // The nested braces make the object {"Type":0}, because nlohmann::json turns a list of pairs
    // led by texts into an object.
    const engine::TreeRead read = Json::ReadTree(nlohmann::json{{"Type", 0}}, pose);
    EXPECT_TRUE(read.Clean());
    EXPECT_EQ(pose.Type, Kind::A);
    EXPECT_EQ(pose.Count, 9);  // absent: the value it held stands
    EXPECT_EQ(pose.Main.Name, "kept");

    // An array, a number and null, which is what a default-built nlohmann::json holds.
    for (const nlohmann::json& tree : {nlohmann::json::array({1}), nlohmann::json(3), nlohmann::json()}) {
        const engine::TreeRead wrong = Json::ReadTree(tree, pose);
        EXPECT_FALSE(wrong.shaped);
        EXPECT_FALSE(wrong.Clean());
        EXPECT_EQ(pose.Count, 9);
    }
}

TEST(Json, BothTreeKindsReadAlike) {
    const char* text = R"({"Rows":[{"Name":"b","Id":2}],"Count":3,"Focus":[5,6],"Main":{"Id":"bad"}})";
    Pose sorted;
    const engine::TreeRead a = Json::ReadTree(*Json::ParseTree(text), sorted);
    Pose ordered;
    // ordered_json keeps its keys in the order of the text, here Rows before Count, and the record
    // must come out the same whichever tree it is read from.
    const engine::TreeRead b = Json::ReadTree(nlohmann::ordered_json::parse(text), ordered);
    EXPECT_EQ(Json::Write(sorted), Json::Write(ordered));
    EXPECT_EQ(a.rejected, 1);
    EXPECT_EQ(b.rejected, 1);
    // The bad Id was replaced by its default when first read, so the text written from the record
    // must now read without loss.
    const auto parsed = Json::Parse<Pose>(Json::Write(sorted));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Json::Write(*parsed), Json::Write(sorted));
}

// Servers send ids and tokens as texts or as integers; both are kept as their text.
TEST(Json, ATextOrIntegerKeepsATextOrAWholeNumberAsItsText) {
    struct Case {
        const char* tree;
        bool shaped;
        const char* text;
    };
    // The quoted 007 keeps its zeros, and 18446744073709551615, the largest unsigned 64-bit
    // number, keeps all its digits. A fraction, a bool, null or a list leaves the earlier text in
    // place.
    for (const Case& c : {Case{R"("007")", true, "007"}, Case{"123", true, "123"}, Case{"-5", true, "-5"},
                          Case{"18446744073709551615", true, "18446744073709551615"}, Case{"1.5", false, "kept"},
                          Case{"true", false, "kept"}, Case{"null", false, "kept"}, Case{"[1]", false, "kept"}}) {
        SCOPED_TRACE(c.tree);
        engine::TextOrInteger value{"kept"};
        EXPECT_EQ(Json::ReadTree(*Json::ParseTree(c.tree), value).shaped, c.shaped);
        EXPECT_EQ(value.text, c.text);
    }
    // Written as a quoted text even when the content looks like a number.
    EXPECT_EQ(Json::Write(engine::TextOrInteger{"12"}), R"("12")");
}

}  // namespace

namespace {

// What a strict read made of a text: whether it was read, the record written back and the
// count of values that kept their defaults.
struct Outcome {
    bool read = false;
    std::string written;
    int rejected = 0;
    // Compares all three members, so one ASSERT_EQ below checks acceptance, content and the count
    // of rejected values.
    bool operator==(const Outcome&) const = default;
    // GoogleTest finds this by argument lookup and uses it to print both outcomes when they
    // differ.
    friend void PrintTo(const Outcome& o, std::ostream* out) {
        *out << (o.read ? o.written + " rejected " + std::to_string(o.rejected) : std::string("not read"));
    }
};

template <class T>
Outcome ByTree(std::string_view text) {
    const auto tree = engine::json_detail::ParseOrdered(text);
    if (!tree) return {};
    T value{};
    const engine::TreeRead read = Json::ReadTree(*tree, value);
    // A text that doesn't parse and a tree of the wrong shape give the same empty Outcome, so only
    // the fact of refusal is compared.
    if (!read.shaped) return {};
    return {true, Json::Write(value), read.rejected};
}

template <class T>
Outcome ByStream(std::string_view text) {
    T value{};
    const engine::TreeRead read = engine::json_detail::StreamDocument(text, value, false);
    // Whatever the value holds by now is dropped, so a refused text equals the tree reader's
    // refusal however far the stream got.
    if (!read.shaped) return {};
    return {true, Json::Write(value), read.rejected};
}

TEST(Json, TheStreamingReaderReadsEveryTextAsTheTreeReaderDid) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    // No results are listed because the tree reader supplies them: a new text can be added without
    // working out its outcome. Many entries sit on a border of the grammar or of a number's range,
    // such as 9223372036854775807 and its neighbour beyond the 64-bit limit.
    std::vector<std::string> texts = {
        kDefaultText,
        " \n{ \"Gold\" : 5 , \"List\" : [ 1 , 2 ] } \t",
        "\xEF\xBB\xBF{\"Gold\":1}",
        "{}x", "{} {}", "{\"Gold\":5}\0", "{\"Gold\":01}", "{\"Gold\":-}", "{\"Gold\":1.}", "{\"Gold\":.5}",
        "{\"Gold\":1e5}", "{\"Gold\":-0}", "{\"Gold\":1E+2}", "{\"Gold\":1e400}", "{\"Ratio\":1e-400}",
        "{\"Big\":18446744073709551616}", "{\"Big\":-9223372036854775808}", "{\"Big\":-9223372036854775809}",
        "{\"Big\":9223372036854775807}", "{\"Big\":99999999999999999999999999}",
        "{\"Name\":\"\\u00e9\\ud83c\\udfb2\\/\\b\\f\\n\\r\\t\\\"\\\\\"}", "{\"Name\":\"\\ud800\"}",
        "{\"Name\":\"\\udc00x\"}", "{\"Name\":\"\\ud800\\u0041\"}", "{\"Name\":\"a\\x\"}", "{\"Name\":\"\\u12\"}",
        "{\"Name\":\"tab\there\"}", "{\"Name\":\"\\u0000\"}", "{\"Name\":\"\x80\"}", "{\"Name\":\"\xC3\xA9\"}",
        "{\"Name\":\"\xED\xA0\x80\"}", "{\"Name\":\"open", "{\"Gold\":tru}", "{\"On\":true,}", "{\"List\":[1,]}",
        "{,}", "{\"a\"}", "{\"a\" 1}", "{\"Gold\":nul}", "{\"Extra\":null,\"Maybe\":null}",
        "{\"X\":[[[[{\"a\":[1,{},\"s\",true,false,null,-1.5e3]}]]]],\"Gold\":3}",
        "{\"Maybe\":{},\"Gold\":3,\"Name\":\"x\",\"Gold2\":1,\"On\":false}",
        "{\"G\\u006fld\":9}", "{\"ByLevel\":{\"1\":\"a\",\"x\":\"b\",\"2\":3,\"-4\":\"d\",\" 5\":\"e\"}}",
        "{\"Counts\":{\"\\u00e9\":1,\"b\":\"x\"}}", "{\"Items\":[{\"Id\":2},3,{\"Id\":\"x\",\"Name\":\"n\"}]}",
        "{\"List\":[1,[2],3.0,3.5,-2147483649]}", "{\"State\":2}", "{\"State\":-1}", "{\"Speed\":1e39}",
        // A key that comes twice: the tree kept the last value, right or wrong.
        "{\"Gold\":1,\"Gold\":2}", "{\"Gold\":1,\"X\":0,\"Gold\":2,\"Gold\":3}", "{\"Gold\":1,\"Gold\":\"x\"}",
        "{\"List\":[9],\"Gold\":3,\"List\":\"no\"}", "{\"Main\":{\"Id\":2},\"Main\":{\"Name\":\"b\"}}",
        "{\"Items\":[{\"Id\":2,\"Id\":3},{\"Name\":\"a\",\"Id\":4,\"Name\":5}]}", "{\"Counts\":{\"a\":1,\"a\":2}}",
        "{\"Name\":\"a\",\"Gold\":1,\"Name\":\"b\",\"Gold\":2}", "{\"Rows\":[],\"Count\":1,\"Rows\":[{\"Id\":7}],\"Count\":2}",
        "{\"Gold\":1,\"Gold\":2,\"Gold\":}",
        "[1]", "null", "\"text\"", "", "   ", "{", "}", "{\"Gold\":}", "{\"Gold\":1]", "[{]",
        std::string(3000, '[') + std::string(3000, ']'),
        "{\"X\":" + std::string(3000, '[') + std::string(3000, ']') + ",\"Gold\":4}",
    };
    // The length is given because a string made from a bare literal stops at the first zero byte:
    // ten characters of JSON and the zero make 11.
    texts.emplace_back("{\"Gold\":5}\0", 11);
    // Damaged copies of a save: bytes changed, dropped and doubled at random.
    const std::string save = Json::Write(Save{});
    // Mostly characters with a meaning in JSON, so an edit tends to hit the grammar, plus one byte
    // that is not valid UTF-8 by itself.
    const std::string_view bytes = "{}[],:\"\\ 0-9.eEtnx\x80";
    std::mt19937 random(56);
    for (int i = 0; i < 20000; ++i) {
        std::string text = save;
        // One to three edits. Each removes at most one byte, so the text can't run empty and the
        // remainder below never divides by zero.
        for (int edits = 1 + static_cast<int>(random() % 3); edits > 0; --edits) {
            const size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = bytes[random() % bytes.size()]; break;
                case 1: text.erase(at, 1); break;
                default: text.insert(at, 1, text[at]); break;
            }
        }
        texts.push_back(std::move(text));
    }
    for (const std::string& text : texts) {
        ASSERT_EQ(ByStream<Save>(text), ByTree<Save>(text)) << text;
        // The same texts are read as a Pose too, where most keys of a Save are unknown and Extra
        // is a dictionary of numbers instead of a record.
        ASSERT_EQ(ByStream<Pose>(text), ByTree<Pose>(text)) << text;
    }
    for (const char* text : {R"({"Position":[1,2,3],"Focus":[1,2,3]})", R"({"Position":[],"Focus":[1,"y"]})",
                             R"({"Position":[1,2,1e300],"Focus":[0.5,-1e-3]})", R"({"Focus":[[1],2]})",
                             R"({"Position":[1,2,3,]})", R"({"Position":[1 2 3]})"})
        ASSERT_EQ(ByStream<Pose>(text), ByTree<Pose>(text)) << text;
    engine::Log::SetMinLevel(engine::LogLevel::Debug);
}

// A damaged save read leniently: what can be read is read, the rest keeps its defaults and
// each value lost is counted.
TEST(Json, SalvageReadsAroundWhatIsNotJson) {
    struct Case {
        std::string text;
        const char* want;  // Gold, Name and List of the record read
        int rejected;
    };
    // A bad value costs only itself: with NaN for Gold, Name and List are still read and 1 is
    // counted. A missing comma ends the reading there: Gold keeps 5, Name and List stay at their
    // defaults, and that also counts as 1, so the number is not a count of fields lost. The
    // literal with 0xFF is split because the 7 would otherwise belong to the hex escape.
    const std::vector<Case> cases = {
        {R"({"Gold":5,"Name":"x","List":[4]})", "5 x 4", 0},
        {R"({"Gold":NaN,"Name":"x","List":[4]})", "100 x 4", 1},
        {"{\"Gold\":5,\"Name\":\"a\x80\",\"List\":[4]}", "5 new 4", 1},
        {R"({"Gold":5,"Name":"x","List":[4,Infinity,6]})", "5 x 4,0,6", 1},
        {R"({"Gold":5,"Name":"x","List":[4,5)", "5 x 4,5", 2},
        {R"({"Gold":5,"Name":"x","Li)", "5 x 1,2,3", 1},
        {R"({"Gold":5 "Name":"x","List":[4]})", "5 new 1,2,3", 1},
        {"{\"Gold\":5\xFF" "7,\"Name\":\"x\",\"List\":[4]}", "100 x 4", 1},
        {R"({"Gold":5,"Main":{"Id":--1,"Name":"m"},"Name":"x"})", "5 x 1,2,3", 1},
        {"{\"Gold\":5,\"\xFF\":1,\"Name\":\"x\"}", "5 x 1,2,3", 1},
        {R"({"Gold":"a","Name":1,"List":{}})", "100 new 1,2,3", 3},
        {R"({"Gold":5,"Name":"x"} trailing)", "5 x 1,2,3", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Save s;
        const engine::TreeRead read = Json::Salvage(c.text, s);
        EXPECT_TRUE(read.shaped);
        std::string list;
        // Joins the numbers with commas, so 4, 0, 6 becomes "4,0,6".
        for (int v : s.List) list += (list.empty() ? "" : ",") + std::to_string(v);
        EXPECT_EQ(std::to_string(s.Gold) + " " + s.Name + " " + list, c.want);
        EXPECT_EQ(read.rejected, c.rejected);
    }
    // None of these begins with an object, so there is nothing to salvage and the record must stay
    // at its defaults.
    for (const char* text : {"", "NaN", "[{\"Gold\":5}]", "\x80{}"}) {
        Save s;
        EXPECT_FALSE(Json::Salvage(text, s).shaped) << text;
        EXPECT_EQ(Json::Write(s), kDefaultText);
    }
}

}  // namespace
