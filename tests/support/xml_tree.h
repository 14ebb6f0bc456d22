/*
 * Reads a well-formed XML text with expat into a flat list of elements in document order. Each
 * element keeps its attributes, its depth as the number of elements open around it, and only the
 * text directly inside it, since character data goes to the innermost open element. A subtree is
 * an element together with the following elements of greater depth.
 */
#pragma once

#include <expat.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace korvald::test {

// One element of an XML document in document order, with its attributes and its own text.
struct TXmlElement {
    std::string Name;
    std::map<std::string, std::string> Attributes;
    std::string Text;
    int Depth = 0;

    // Throws if the attribute is missing or its value does not start with a number.
    double Number(const std::string& attribute) const {
        return std::stod(Attributes.at(attribute));
    }
};

// The elements of a well-formed document in document order; nullopt with expat's message when
// the document is not well-formed.
inline std::optional<std::vector<TXmlElement>> ParseXml(const std::string& document,
                                                        std::string* error = nullptr) {
    struct TState {
        std::vector<TXmlElement> Elements;
        // Indices of the open elements, innermost last; indices stay valid when Elements grows.
        std::vector<std::size_t> Open;
    } state;
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto& s = *static_cast<TState*>(data);
            // Depth is taken before this element is pushed, so the root has depth 0.
            TXmlElement element{name, {}, {}, static_cast<int>(s.Open.size())};
            // expat passes attributes as a null-terminated array of name, value pairs.
            for (int i = 0; attributes[i] != nullptr; i += 2)
                element.Attributes[attributes[i]] = attributes[i + 1];
            s.Open.push_back(s.Elements.size());
            s.Elements.push_back(std::move(element));
        },
        [](void* data, const XML_Char*) { static_cast<TState*>(data)->Open.pop_back(); });
    XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text, int length) {
        auto& s = *static_cast<TState*>(data);
        // Text that arrives with no element open is dropped.
        if (!s.Open.empty())
            s.Elements[s.Open.back()].Text.append(text, static_cast<std::size_t>(length));
    });
    const bool ok =
        XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
    // The message is read before the parser is freed.
    if (!ok && error != nullptr)
        *error = XML_ErrorString(XML_GetErrorCode(parser));
    XML_ParserFree(parser);
    if (!ok)
        return std::nullopt;
    return state.Elements;
}

// The elements named `name`.
inline std::vector<TXmlElement> Elements(const std::vector<TXmlElement>& all,
                                         const std::string& name) {
    std::vector<TXmlElement> found;
    for (const TXmlElement& element : all)
        if (element.Name == name)
            found.push_back(element);
    return found;
}

} // namespace korvald::test
