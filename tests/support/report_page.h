#pragma once

// The model report read back as a page: its elements, what sections hold, and what a page that
// stands alone may and may not hold.

#include "support/xml_tree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace korvald::test {

using TElements = std::vector<TXmlElement>;

inline TElements ParsePage(const std::string& html) {
    std::string error;
    const auto elements = ParseXml(html, &error);
    EXPECT_TRUE(elements) << error;
    return elements.value_or(TElements{});
}

// The element with that id and every element inside it; none when no element has the id.
inline TElements Section(const TElements& page, const std::string& id) {
    for (std::size_t i = 0; i < page.size(); ++i) {
        const auto found = page[i].Attributes.find("id");
        if (found == page[i].Attributes.end() || found->second != id)
            continue;
        TElements section{page[i]};
        for (std::size_t k = i + 1; k < page.size() && page[k].Depth > page[i].Depth; ++k)
            section.push_back(page[k]);
        return section;
    }
    return {};
}

// The texts of the elements, each whole.
inline std::set<std::string> Texts(const TElements& elements) {
    std::set<std::string> texts;
    for (const TXmlElement& element : elements)
        texts.insert(element.Text);
    return texts;
}

// The lines of the code the elements show.
inline std::set<std::string> CodeLines(const TElements& elements) {
    std::set<std::string> lines;
    for (const TXmlElement& element : elements) {
        if (element.Name != "code")
            continue;
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = element.Text.find('\n', start);
            lines.insert(element.Text.substr(start, end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
    return lines;
}

// The values of an attribute, in page order.
inline std::vector<std::string> AttributeValues(const TElements& elements,
                                                const std::string& attribute) {
    std::vector<std::string> values;
    for (const TXmlElement& element : elements)
        if (const auto found = element.Attributes.find(attribute);
            found != element.Attributes.end())
            values.push_back(found->second);
    return values;
}

// Nothing on the page is fetched from anywhere or run: no script, no external sheet, picture,
// frame or font, and every link leads to an element of the page itself, whose ids are unique.
inline void ExpectSelfContained(const TElements& page) {
    std::set<std::string> ids;
    for (const std::string& id : AttributeValues(page, "id"))
        EXPECT_TRUE(ids.insert(id).second) << "id twice: " << id;
    const std::set<std::string> outside = {"script", "link",  "img",   "image", "iframe", "object",
                                           "embed",  "audio", "video", "use",   "base",   "source"};
    for (const TXmlElement& element : page) {
        EXPECT_FALSE(outside.contains(element.Name)) << element.Name;
        EXPECT_FALSE(element.Attributes.contains("src"));
        EXPECT_FALSE(element.Attributes.contains("xlink:href"));
        for (const auto& [name, value] : element.Attributes) {
            if (name.starts_with("on"))
                ADD_FAILURE() << "script in " << name;
            if (name == "href") {
                EXPECT_TRUE(value.starts_with('#') && ids.contains(value.substr(1))) << value;
            }
            const std::size_t url = value.find("url(");
            if (url != std::string::npos) {
                const std::string target = value.substr(url + 4, value.find(')', url) - url - 4);
                EXPECT_TRUE(target.starts_with('#') && ids.contains(target.substr(1))) << value;
            }
        }
        if (element.Name == "style") {
            EXPECT_EQ(element.Text.find("url("), std::string::npos);
            EXPECT_EQ(element.Text.find("@import"), std::string::npos);
        }
    }
}

} // namespace korvald::test
