#include "editor/form/selection.h"

#include "editor/form/texts.h"
#include "indexer/home.h"
#include "model/node.h"
#include "model/rules.h"
#include "project/operations.h"

#include <cstddef>

namespace {

constexpr std::size_t headerTipThreshold = 20;
constexpr std::size_t headerTipLength = 79;

void DescribeUnrecognized(SelectionPanel& panel)
{
    panel.recognize = true;
    panel.title = FormTexts::UnrecognizedFile;
    panel.header = FormTexts::UnrecognizedFile;
}

void DescribePageOrFolder(SelectionPanel& panel, const tnNode& node, const tnNode* previous,
                          const tnNode* next)
{
    panel.raise = previous != nullptr;
    if (next) {
        const int nextKind = next->GetKind();
        panel.lower = nextKind != Kind::DisplayPage && nextKind != Kind::Banner;
    }
    panel.overrideTitle = true;
    panel.overrideHeader = true;
    panel.title = node.GetName(TitleMap);
    panel.header = node.GetName(HeaderMap);
    panel.titleAndHeaderEnabled = true;
    panel.revertTitle = node.HasNodeRule(TitleMap);
    panel.revertHeader = node.HasNodeRule(HeaderMap);
    panel.ignore = true;
    panel.homePage = IsReachable(node);
}

void DescribeDefinition(SelectionPanel& panel, const tnNode& node)
{
    panel.title = node.GetName(TitleMap);
    panel.header = FormTexts::NoAssociatedHeader;
    panel.homePage = node.Parent && node.Parent->Parent && IsReachable(node);
}

// Bytes that start a UTF-8 character, not continue one.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (char byte : text)
        count += StartsCharacter(byte) ? 1 : 0;
    return count;
}

std::string FirstCharacters(const std::string& text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (StartsCharacter(text[at]) && seen++ == count)
            return text.substr(0, at);
    }
    return text;
}

} // namespace

SelectionPanel DescribeSelection(const tnNode* selected, const tnNode* previous,
                                 const tnNode* next)
{
    SelectionPanel panel;
    panel.title = FormTexts::NoSelection;
    panel.header = FormTexts::NoSelection;
    if (!selected)
        return panel;
    panel.path = FormTexts::PathPrefix + selected->GetKey();
    if (!MayActOn(selected) || !selected->Parent)
        return panel;
    switch (selected->GetKind()) {
    case Kind::IgnoredFile:
    case Kind::Hidden:
        DescribeUnrecognized(panel);
        break;
    case Kind::ExposedFolder:
    case Kind::ExposedFile:
        DescribePageOrFolder(panel, *selected, previous, next);
        break;
    case Kind::DisplayPage:
    case Kind::Banner:
        DescribeDefinition(panel, *selected);
        break;
    default:
        break;
    }
    return panel;
}

std::string HeaderToolTip(const std::string& header, const std::string& ownTip)
{
    if (CharacterCount(header) <= headerTipThreshold)
        return ownTip;
    return FirstCharacters(header, headerTipLength);
}
