#include <gtest/gtest.h>

#include <string>

#include "common/core/HelpPage.h"

namespace cutsim {
namespace {

TEST(HelpPage, PutsEachPartInPlaceOfItsPlaceholder) {
    const Result<std::string> page =
        AssembleHelpPage("<h1>{{title}}</h1>{{intro}}<p>end</p>",
                         "<!-- notes before the first part are left out {{x}} -->\n"
                         "<!--@title-->\ndrillsim\n<!--@intro-->\n<p>a</p>\n");
    ASSERT_TRUE(page) << page.Why();
    EXPECT_EQ(*page, "<h1>drillsim</h1><p>a</p><p>end</p>");
}

// A page that lacks a part, or a part that lands nowhere, is a fault of the page files: it
// names the part instead of showing a page with a hole in it.
TEST(HelpPage, NamesThePartAPageLacksOrLeavesOver) {
    const struct {
        const char* shared;
        const char* parts;
        const char* why;
    } rows[] = {
        {"{{a}}{{b}}", "<!--@a-->x", "help page: no part \"b\""},
        {"{{a}}", "<!--@a-->x<!--@b-->y", "help page: part \"b\" is not used"},
        {"{{a}}", "<!--@a-->x<!--@a-->y", "help page: part \"a\" is given twice"},
        {"{{a", "<!--@a-->x", "help page: a placeholder is not closed with \"}}\""},
        {"{{a}}", "<!--@a x", "help page: a part's name is not closed with \"-->\""},
    };
    for (const auto& row : rows) {
        const Result<std::string> page = AssembleHelpPage(row.shared, row.parts);
        EXPECT_FALSE(page) << row.shared;
        EXPECT_EQ(page.Why(), row.why) << row.shared;
    }
}

// The Cyrillic page: the words are transliterated, while tags, links, entities, comments,
// file names, keys, symbols and styles stay as they are, or the page would break or lie.
TEST(HelpPage, WritesTheTextInCyrillicAndLeavesTheMarkupAndLatinElements) {
    const struct {
        const char* latin;
        const char* cyrillic;
    } rows[] = {
        {"<p>Sačuvaj sliku</p>", "<p>Сачувај слику</p>"},
        {"<a href=\"#plan\">plan</a>", "<a href=\"#plan\">план</a>"},
        {"<h2><a name=\"menus\"></a>Meniji</h2>", "<h2><a name=\"menus\"></a>Менији</h2>"},
        {"korak&nbsp;i &amp; vreme", "корак&nbsp;и &amp; време"},
        {"<!-- komentar --> tekst", "<!-- komentar --> текст"},
        {"<kbd>Ctrl+Shift+S</kbd> čuva", "<kbd>Ctrl+Shift+S</kbd> чува"},
        {"<code>busenje_D20_s0,20.csv</code> ime", "<code>busenje_D20_s0,20.csv</code> име"},
        {"<var>s_z</var> pomak", "<var>s_z</var> помак"},
        {"<style>p { color: red; }</style>reč", "<style>p { color: red; }</style>реч"},
        {"<span class=\"lat\">lat <span>in</span> lat</span> ćir",
         "<span class=\"lat\">lat <span>in</span> lat</span> ћир"},
        {"<span class=\"ui\">Izvedi plan</span>", "<span class=\"ui\">Изведи план</span>"},
        {"<br/>nova", "<br/>нова"},
        {"„<span class=\"ui\" data-cyr=\"Помоћ\">Help</span>“ i",
         "„<span class=\"ui\" data-cyr=\"Помоћ\">Помоћ</span>“ и"},
        {"<b data-cyr=\"Излаз\">E<i>xi</i>t</b> kraj", "<b data-cyr=\"Излаз\">Излаз</b> крај"},
    };
    for (const auto& row : rows) EXPECT_EQ(HtmlToCyrillic(row.latin), row.cyrillic) << row.latin;
}

}  // namespace
}  // namespace cutsim
