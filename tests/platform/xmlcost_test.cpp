/*
 * Compares XmlCost, a counter fed raw bytes in pieces, with the node and attribute counts pugixml
 * actually builds from the same text. The count must never be lower than pugixml's, must be equal
 * for the cases marked exact, and must be the same whatever size the pieces are. build() parses
 * with pugixml and walks the tree, costOf() feeds the bytes in slices of a given size, and the
 * test also checks bytes() and the treeBytes() formula.
 */
#include "platform/xmlcost.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <pugixml.hpp>

using namespace velmora;

namespace {

// What pugixml really builds from the text, with the options of the program's readers.
struct Built {
    qint64 nodes = 0;
    qint64 attributes = 0;
};

Built build(const QByteArray &text)
{
    pugi::xml_document doc;
    Built b;
    // parse_ws_pcdata_single keeps whitespace-only text when it is an element's only child; a
    // failed parse returns zero counts, which any XmlCost count meets.
    if (!doc.load_buffer(text.constData(), size_t(text.size()), pugi::parse_default | pugi::parse_ws_pcdata_single))
        return b;
    // traverse calls for_each on each node below the document, and the walker counts the node and
    // all of its attributes.
    struct Counter : pugi::xml_tree_walker {
        Built *b;
        bool for_each(pugi::xml_node &node) override
        {
            ++b->nodes;
            for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
                ++b->attributes;
            return true;
        }
    } counter;
    counter.b = &b;
    doc.traverse(counter);
    return b;
}

XmlCost costOf(const QByteArray &text, std::size_t piece)
{
    XmlCost cost;
    // The slices are consecutive and the last one may be shorter; for example, "<a>x</a>" (8
    // bytes) in pieces of 3 is fed as 3, 3 and 2 bytes.
    for (qsizetype at = 0; at < text.size(); at += qsizetype(piece))
        cost.feed(text.constData() + at, std::min<std::size_t>(piece, size_t(text.size() - at)));
    return cost;
}

} // namespace

// The count never falls below what the parser builds, is exact for the shapes that files hold,
// and does not depend on the pieces in which the bytes arrive.
TEST(XmlCost, CountsWhatTheParserBuildsBeforeItIsBuilt)
{
    const struct {
        const char *what;
        QByteArray text;
        bool exact;
    } cases[] = {
        {"a leaf with text", "<a>x</a>", true},
        {"an empty leaf", "<a></a>", true},
        {"a closed element", "<a/>", true},
        {"tiny elements", "<r><a/><a/><a/><a/></r>", true},
        {"text between elements", "<r>x<a/>y<a/>z</r>", true},
        {"an indented file", "<r>\n\t<a>1</a>\n\t<b />\n\t<c>\n\t\t<d>x y</d>\n\t</c>\n</r>\n", true},
        {"blanks as an element's only child", "<r><a> </a><b>\t</b></r>", true},
        {"attributes", "<r a=\"1\" b='2'><c d=\"x=y\" e=\"&gt;\"/></r>", true},
        {"a quoted >", "<r a=\">\"><b/></r>", true},
        {"entities", "<r>&lt;&amp;&#13;</r>", true},
        {"CDATA", "<r><![CDATA[x]]></r>", true},
        {"CDATA holding markup", "<r><![CDATA[<a/><a/>]]></r>", false},
        {"a comment holding markup", "<r><!-- <a/> > <a/> --><b/></r>", false},
        {"a declaration and a processing instruction", "<?xml version=\"1.0\"?><?pi x?><r/>", false},
        {"a doctype", "<!DOCTYPE r [<!ENTITY e \"x\">]><r/>", false},
        {"not well-formed", "<r><a></r>", false},
    };
    for (const auto &c : cases) {
        const Built built = build(c.text);
        // A piece as large as the text feeds it in one call.
        const XmlCost whole = costOf(c.text, size_t(c.text.size()));
        EXPECT_GE(whole.nodes(), built.nodes) << c.what;
        EXPECT_GE(whole.attributes(), built.attributes) << c.what;
        if (c.exact) {
            EXPECT_EQ(whole.nodes(), built.nodes) << c.what;
            EXPECT_EQ(whole.attributes(), built.attributes) << c.what;
        }
        // Pieces of 1, 2, 3 and 7 bytes split tags, quotes and entities at every kind of position,
        // so any state carried between feeds is tested.
        for (std::size_t piece : {1, 2, 3, 7}) {
            const XmlCost pieces = costOf(c.text, piece);
            EXPECT_EQ(pieces.nodes(), whole.nodes()) << c.what << " in pieces of " << piece;
            EXPECT_EQ(pieces.attributes(), whole.attributes()) << c.what << " in pieces of " << piece;
        }
        EXPECT_EQ(whole.bytes(), c.text.size()) << c.what;
        // treeBytes must be exactly the node count times kNodeBytes plus the attribute count times
        // kAttributeBytes.
        EXPECT_EQ(whole.treeBytes(), whole.nodes() * XmlCost::kNodeBytes + whole.attributes() * XmlCost::kAttributeBytes);
    }
}
