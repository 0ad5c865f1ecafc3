/*
 * Builds a Value tree from the events of the YAML parser, for one document. Scalars, aliases and
 * closed collections all pass through Add, which gives them to the innermost open collection or,
 * when none is open, makes them the document. Anchored values are also kept in a table, from which
 * each alias gets a copy. Faults found by the parser and by the builder both end as a DataError
 * with file and line.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Value.h"

namespace afterhours {
namespace {

// Builds values straight from the parser's events, which is several times faster than going through YAML::Node.
class YamlBuilder final : public YAML::EventHandler {
public:
    explicit YamlBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {}

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(At(mark, Value::Kind::Null), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A collection enters the table only when it closes, so in `&a [*a]` the alias finds
        // nothing yet.
        if (!anchors.contains(anchor)) At(mark, Value::Kind::Null).Fail("an alias cannot lie inside its own anchor");
        Add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& text) override {
        // The parser gives a quoted scalar the tag "!". Kept as Text, a quoted "5" is not taken
        // for a number.
        Add(At(mark, tag == "!" ? Value::Kind::Text : Value::Kind::Plain, text), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Value::Kind::List), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({At(mark, Value::Kind::Map), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Value document;

private:
    // A list or map whose end has not come yet. Keys and values of a map arrive through the same
    // events, so `pendingKey` tells which is next: empty means a key, filled means its value.
    struct Collection {
        Value value;
        YAML::anchor_t anchor;
        std::optional<Value> pendingKey;
    };

    // Marks count lines from 0, messages from 1.
    Value At(const YAML::Mark& mark, Value::Kind kind, std::string text = {}) const {
        return {.kind = kind, .text = std::move(text), .file = file, .line = mark.line + 1};
    }

    // Popped before Add, so that the innermost open collection is now the parent.
    void Close() {
        Collection closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.value), closed.anchor);
    }

    void Add(Value value, YAML::anchor_t anchor) {
        // Stored before the value gets its key, so an alias elsewhere does not inherit the name of
        // the entry that was anchored.
        if (anchor != YAML::NullAnchor) anchors[anchor] = value;
        if (open.empty()) {
            document = std::move(value);
            return;
        }
        Collection& parent = open.back();
        if (parent.value.IsMap()) {
            // For `speed: 5` the first call stores "speed" here and returns; the second finds it
            // and adds the 5 under that key.
            if (!parent.pendingKey) {
                parent.pendingKey = std::move(value);
                return;
            }
            // Throws for a key that is a list, a map or null, naming the line of that key.
            value.key = parent.pendingKey->AsText();
            // The entry takes the line of its key. This matters for an alias, whose copy still has
            // the line of the anchor.
            value.line = parent.pendingKey->line;
            parent.pendingKey.reset();
            // The key is already set, so the message names it, and the line is that of the second
            // writing.
            if (parent.value.Find(value.key)) value.Fail("this key is written twice");
        }
        parent.value.items.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file;
    std::vector<Collection> open;
    std::map<YAML::anchor_t, Value> anchors;
};

}  // namespace

Value Value::ParseYaml(std::string_view text, const std::string& fileName) {
    std::istringstream stream{std::string(text)};
    YamlBuilder builder(fileName);
    try {
        // A text with no document in it causes no events, and the result stays Null, which AsMap
        // reads as an empty map.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        // `msg` is the bare problem; what() would state the position a second time. A DataError
        // from the builder is no YAML::Exception and passes by unchanged.
        throw DataError(Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
    }
    return std::move(builder.document);
}

}  // namespace afterhours
