#include <gtest/gtest.h>

#include <string>

#include "platform/data/JsonValue.h"

namespace ss {

TEST(JsonValue, MalformedTextGivesNothingWithAReason) {
    // This text is balanced and well formed, so only its nesting of 100000 can get it refused. It
    // is also why the failure messages print just the first 20 characters.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {std::string(), std::string("{"), std::string("[1,]"),
                                    std::string("{\"a\":1} trailing"), std::string("{'a':1}"), deep}) {
        std::string reason;
        EXPECT_FALSE(JsonValue::Parse(text, &reason).has_value()) << text.substr(0, 20);
        EXPECT_FALSE(reason.empty()) << text.substr(0, 20);
    }
    // Brackets inside strings do not count as nesting.
    EXPECT_TRUE(JsonValue::Parse("[\"" + std::string(1000, '[') + "\"]").has_value());
}

// Strings are read as UTF-8: escapes become their UTF-8 bytes, a surrogate pair one four-byte character;
// a lone surrogate escape and malformed bytes refuse the document, so that what is read is always UTF-8.
// Writing replaces malformed bytes of a built string with U+FFFD.
TEST(JsonValue, StringsAreReadAndWrittenAsWellFormedUtf8) {
    struct Case {
        const char* text;
        const char* read;  // nothing: refused
    };
    for (const Case& c :
         {Case{R"(["\u00e9\u2212"])", "\xC3\xA9\xE2\x88\x92"},
          Case{R"(["\ud83d\ude00"])", "\xF0\x9F\x98\x80"}, Case{"[\"\xC3\xA9\"]", "\xC3\xA9"},
          Case{R"(["\ud800"])", nullptr}, Case{R"(["\udc00"])", nullptr}, Case{R"(["\ud800x"])", nullptr},
          Case{R"(["\ud83d\u0041"])", nullptr}, Case{"[\"\xE2\x88\"]", nullptr}, Case{"[\"\x80\"]", nullptr},
          Case{"[\"\xC0\x80\"]", nullptr}, Case{"[\"\xED\xA0\x80\"]", nullptr}}) {
        SCOPED_TRACE(c.text);
        std::string reason;
        const auto json = JsonValue::Parse(c.text, &reason);
        if (!c.read) {
            EXPECT_FALSE(json.has_value());
            EXPECT_FALSE(reason.empty());
            continue;
        }
        ASSERT_TRUE(json.has_value()) << reason;
        EXPECT_EQ(json->Elements()[0].AsString(), c.read);
    }
    JsonValue built = JsonValue::MakeArray();
    built.Append(std::string("a\x80") + "b");
    EXPECT_EQ(built.Dump(), std::string("[\"a\xEF\xBF\xBD") + "b\"]");
}

TEST(JsonValue, KeepsMemberOrderAndWritesCompactText) {
    // Dump has to give this back byte for byte, so the literal has no spaces. Its names are not in
    // alphabetical order, so sorting the members would show up as "alpha" coming first.
    const std::string text = R"({"zeta":1,"alpha":[true,null,"x",-2.5],"mid":{"b":{},"a":[]}})";
    auto json = JsonValue::Parse(text);
    ASSERT_TRUE(json);
    EXPECT_EQ(json->Dump(), text);
    auto members = json->Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "zeta");
    EXPECT_EQ(members[1].first, "alpha");
    EXPECT_EQ(members[2].first, "mid");
    EXPECT_EQ(members[1].second.Elements().size(), 4u);

    JsonValue built = JsonValue::MakeObject();
    built.Set("b", 1);
    built.Set("a", true);
    built.Set("b", 9);  // replaces in place
    JsonValue list = JsonValue::MakeArray();
    list.Append("x");
    list.Append(JsonValue());
    built.Set("list", list);
    EXPECT_EQ(built.Dump(), R"({"b":9,"a":true,"list":["x",null]})");
}

TEST(JsonValue, TypedReadsFallBackToTheDefault) {
    auto json = JsonValue::Parse(R"({"i":7,"big":4294967296,"f":1.5,"s":"text","b":false,"n":null,"o":{}})");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetInt("i", -1), 7);
    EXPECT_EQ(json->GetInt("big", -1), -1);  // does not fit 32 bits
    EXPECT_EQ(json->Get("big").AsInt64(), 4294967296LL);
    // Conversion goes one way: GetInt gives the default for 1.5 instead of truncating it, while
    // GetFloat below accepts the integer 7.
    EXPECT_EQ(json->GetInt("f", -1), -1);
    EXPECT_EQ(json->GetInt("s", -1), -1);
    EXPECT_EQ(json->GetFloat("i"), 7.0f);
    EXPECT_EQ(json->GetFloat("f"), 1.5f);
    EXPECT_EQ(json->GetString("s"), "text");
    EXPECT_EQ(json->GetString("i", "d"), "d");
    // The default is the opposite of the stored value, so a false that was really read can be told
    // from a fallback.
    EXPECT_FALSE(json->GetBool("b", true));
    EXPECT_TRUE(json->GetBool("i", true));
    EXPECT_TRUE(json->GetBool("missing", true));
    EXPECT_TRUE(json->Get("n").IsNull());
    EXPECT_TRUE(json->Get("missing").IsNull());
    EXPECT_TRUE(json->HasMemberOf("o", JsonValue::Kind::Object));
    // An integer also counts as Float, in line with GetFloat, but 1.5 does not count as Integer.
    EXPECT_TRUE(json->HasMemberOf("i", JsonValue::Kind::Float));
    EXPECT_FALSE(json->HasMemberOf("f", JsonValue::Kind::Integer));
    // Get reads a missing member as null, yet HasMemberOf does not report it as Null, so a null
    // from Get is no proof that the member exists.
    EXPECT_FALSE(json->HasMemberOf("missing", JsonValue::Kind::Null));
    // Reads on the wrong kind of value are empty, not errors.
    JsonValue text("plain");
    EXPECT_TRUE(text.Members().empty());
    EXPECT_TRUE(text.Elements().empty());
    EXPECT_TRUE(text.Get("x").IsNull());
    EXPECT_EQ(text.Size(), 0u);
}

TEST(JsonValue, ViewsReadTheDocumentInPlace) {
    auto json = JsonValue::Parse(R"({"list":[{"s":"word","n":2},"x",3],"s":"text"})");
    ASSERT_TRUE(json);
    // json must stay alive while these views are used, because they read from its document.
    const JsonView root = json->View();
    const JsonView list = root.Get("list");
    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(0).GetString("s"), "word");
    EXPECT_EQ(list.At(0).GetInt("n"), 2);
    EXPECT_EQ(list.At(1).AsStringView(), "x");
    EXPECT_EQ(list.Elements().size(), 3u);
    EXPECT_EQ(list.Elements()[2].AsInt(), 3);
    // The string is the document's own, not a copy.
    EXPECT_EQ(root.Get("s").AsStringView().data(), root.Get("s").AsStringView().data());
    // Past the end, the wrong kind or a missing member read as null or empty.
    EXPECT_TRUE(list.At(3).IsNull());
    EXPECT_TRUE(root.At(0).IsNull());
    EXPECT_TRUE(list.Get("s").IsNull());
    EXPECT_TRUE(root.Get("missing").Get("deeper").IsNull());
    EXPECT_TRUE(list.At(2).AsStringView().empty());
    // A default-constructed view, tied to no document, can be read as well and is empty.
    EXPECT_TRUE(JsonView().Elements().empty());
    EXPECT_TRUE(root.HasMemberOf("list", JsonView::Kind::Array));
    EXPECT_FALSE(root.HasMemberOf("s", JsonView::Kind::Array));
}

}  // namespace ss
