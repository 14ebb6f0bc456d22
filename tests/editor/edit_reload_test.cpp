#include "editor/figures.h"
#include "editor_fixture.h"
#include "modelfile/kgf_file.h"

#include <algorithm>
#include <random>

namespace korvald {
namespace {

using test::EditorTest;

constexpr int LinkTool = 0;

// The slot and the part of the first node that differs between two models, for a failure.
std::string FirstDifference(const TModel& a, const TModel& b) {
    for (int n = 0; n <= MaxSlot; ++n) {
        const TItemRec& x = a[n];
        const TItemRec& y = b[n];
        if (x.InXY1 != y.InXY1 || x.InXY2 != y.InXY2)
            return "input bend points of node " + std::to_string(n);
        if (x != y || a.ItemUsed[n] != b.ItemUsed[n] || a.ItemTexts[n] != b.ItemTexts[n])
            return "node " + std::to_string(n);
    }
    return "model-wide values";
}

// A seeded walk of what a user does on one level: dropping nodes, drawing links (self links and
// links parallel to others among them), dragging nodes with elastic links on and off, dragging
// bend points, removing links and nodes, straightening, renumbering, undo and redo. The file
// holds the output side of a link and the reader rebuilds its input side, so after every step
// the model must equal what reading its own file gives back.
class EditReload : public EditorTest {
protected:
    std::mt19937 Random{20261213};

    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }

    // Some node that passes `test`, NoNode when none does.
    template <typename TTest> int SomeNode(TTest test) {
        std::vector<int> nodes;
        for (int n = 1; n <= LastSlot(Model()); ++n)
            if (Model().IsNode(n) && test(Model()[n]))
                nodes.push_back(n);
        return nodes.empty() ? NoNode
                             : nodes[static_cast<std::size_t>(Pick(0, int(nodes.size()) - 1))];
    }
    int SomeNode() {
        return SomeNode([](const TItemRec&) { return true; });
    }
    TPoint Centre(int node) const { return {Model()[node].X, Model()[node].Y}; }
    // A point of a 12 x 12 grid that no figure covers, so that presses hit what they aim at.
    std::optional<TPoint> FreePlace() {
        for (int tries = 0; tries < 20; ++tries) {
            const TPoint p{100 * Pick(1, 12), 100 * Pick(1, 12)};
            if (IsAnything(Model(), View.ViewLevel, p.x, p.y) == NoNode)
                return p;
        }
        return std::nullopt;
    }
    // An output link of some node: its node and position, when there is one.
    std::optional<std::pair<int, int>> SomeLink() {
        const int node =
            SomeNode([](const TItemRec& rec) { return rec.OutLinks[1] > FirstLinkPos; });
        if (node == NoNode)
            return std::nullopt;
        return std::pair{node, Pick(FirstLinkPos, Model()[node].OutLinks[1] - 1)};
    }

    // Links drawn to a node itself and beside a link of the same pair, so that the walk shows
    // it went where the faults lie.
    int SelfLinks = 0;
    int ParallelLinks = 0;

    void DrawLink(int source, int target) {
        const TLinkList& outputs = Model()[source].OutLinks;
        const auto end = outputs.begin() + LinkEnd(outputs);
        if (std::find(outputs.begin() + FirstLinkPos, end, target) != end)
            ++ParallelLinks;
        if (source == target) {
            ++SelfLinks;
            Host.Questions.Answers.push_back(TAnswer::Yes);
        }
        const TPoint s = Centre(source);
        const TPoint t = Centre(target);
        Drop(LinkTool, s.x, s.y);
        // Pressed off the centre, so that each link gets bend points of its own.
        const TPoint at{t.x + Pick(-15, 15), t.y + Pick(-15, 15)};
        Move(at.x, at.y);
        Press(at.x, at.y);
        Release(at.x, at.y);
    }

    // One step; returns what it did, for a failure.
    std::string Step(int i) {
        const std::string at = "step " + std::to_string(i) + ": ";
        switch (Pick(0, 14)) {
        case 0:
        case 1:
            if (const auto place = FreePlace()) {
                Drop(FigSquare, place->x, place->y);
                return at + "drop a node";
            }
            break;
        case 2:
        case 3: {
            // Half of the links join a pair that is joined already, or a node to itself.
            const auto link = Pick(0, 1) ? SomeLink() : std::nullopt;
            const int source = link ? link->first : SomeNode();
            const int target = link              ? Model()[source].OutLinks[link->second]
                               : Pick(0, 2) == 0 ? source
                                                 : SomeNode();
            if (source != NoNode && target != NoNode) {
                DrawLink(source, target);
                return at + "link " + std::to_string(source) + " to " + std::to_string(target);
            }
            break;
        }
        case 4: {
            const int node = SomeNode();
            const auto place = FreePlace();
            if (node != NoNode && place) {
                const bool elastic = Pick(0, 3) != 0;
                Doc.ChangeSettings([&](TSettings& settings) {
                    settings.ElasticLinks = elastic ? FlagOn : FlagOff;
                });
                Drag(Centre(node), *place);
                return at + "drag node " + std::to_string(node) + (elastic ? " elastic" : "");
            }
            break;
        }
        case 5:
            if (const auto link = SomeLink()) {
                const TItemRec& rec = Model()[link->first];
                const TPoint bend =
                    Pick(0, 1) ? rec.OutXY1[link->second] : rec.OutXY2[link->second];
                if (const auto place = FreePlace())
                    Drag(bend, {place->x + 50, place->y + 50});
                return at + "drag a bend point of node " + std::to_string(link->first);
            }
            break;
        case 6:
            if (const auto link = SomeLink()) {
                auto action = Doc.Begin("remove output");
                RemoveOutLink(action.Edit(), link->first, link->second, true);
                return at + "remove output " + std::to_string(link->second) + " of " +
                       std::to_string(link->first);
            }
            break;
        case 7: {
            const int node =
                SomeNode([](const TItemRec& rec) { return rec.InLinks[1] > FirstLinkPos; });
            if (node != NoNode) {
                const int k = Pick(FirstLinkPos, Model()[node].InLinks[1] - 1);
                auto action = Doc.Begin("remove input");
                RemoveInLink(action.Edit(), node, k, true);
                return at + "remove input " + std::to_string(k) + " of " + std::to_string(node);
            }
            break;
        }
        case 8: {
            const int node = SomeNode();
            if (node != NoNode && Pick(0, 2) == 0) {
                Host.Questions.Answers.push_back(TAnswer::Yes);
                const TPoint c = Centre(node);
                DeleteDrop(c.x, c.y);
                return at + "delete node " + std::to_string(node);
            }
            break;
        }
        case 9: {
            auto action = Doc.Begin("straighten");
            StraightenLinks(action.Edit(), View.ViewLevel);
            return at + "straighten";
        }
        case 10: {
            const int node = SomeNode();
            const std::vector<int> free = FreeNumbers(Model());
            if (node != NoNode && !free.empty()) {
                const int number = free[static_cast<std::size_t>(Pick(0, 40)) % free.size()];
                auto action = Doc.Begin("renumber");
                RenumberItem(action.Edit(), node, number);
                return at + "renumber " + std::to_string(node) + " to " + std::to_string(number);
            }
            break;
        }
        case 11:
        case 12:
            Doc.Undo();
            return at + "undo";
        default:
            Doc.Redo();
            return at + "redo";
        }
        return at + "nothing";
    }
};

TEST_F(EditReload, EveryEditLeavesTheModelItsFileReadsBackAs) {
    // The pictures do not matter here: a canvas that shows nothing makes drawing cheap.
    Canvas.Visible = TRect{};
    TModel reloaded;
    for (int i = 0; i < 400; ++i) {
        const std::string step = Step(i);
        Canvas.Calls.clear();
        Host.Questions.Errors.clear();
        const TFileResult read = ParseKGF(KGFText(Model()), reloaded);
        ASSERT_TRUE(read) << step;
        // Erasing or renumbering away the node just below TopNumber lowers it by one only,
        // where reading puts it just above the last node: the one value the file does not give
        // back as it was, and both bound the same nodes.
        ASSERT_LE(reloaded.TopNumber, Model().TopNumber) << step;
        reloaded.TopNumber = Model().TopNumber;
        ASSERT_TRUE(Model() == reloaded) << step << ": " << FirstDifference(Model(), reloaded);
    }
    EXPECT_GT(CountItems(Model()), 3);
    EXPECT_GT(SelfLinks, 10);
    EXPECT_GT(ParallelLinks, 10);
}

} // namespace
} // namespace korvald
