/*
 * Bakes small sheets with the real picture baker and checks the pictures, the number of sheets
 * drawn again and the messages of faults. Every test writes its sheets through a studio of its own
 * and bakes, and looks pictures up only after that, because baking loads the catalogue.
 */
#include "support/Studio.hpp"

#include <gmock/gmock.h>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(PictureBaker, KeepsTheLogicalSizeAndMaskOfATrimmedPicture) {
    support::Studio studio;
    // The group is moved far outside the sheet's 100 x 100 view, and its picture must come out all
    // the same.
    studio.write("floor1/a.svg", R"svg(
        <rect width="100" height="100"/>
        <g transform="translate(500 500)" fill-opacity=".4">
            <svg data-picture="a.png" x="20" y="30" width="60" height="40"><rect width="10" height="10"/></svg>
        </g>
        <rect data-picture="dense.png" data-density="4" width="10" height="5"/>)svg");
    studio.bake();

    const engine::Picture& picture = studio["a.png"];
    EXPECT_EQ(picture.size, engine::Size(60, 40));
    // Without a density of its own a picture gets 1.45 pixels a point here: 60 x 40 becomes 87 x
    // 58. The dense one gets 4, so 10 x 5 becomes 40 x 20.
    EXPECT_EQ(picture.pixels, engine::Size(87, 58));
    // The drawn square is 10 of the 60 points wide, about 14.5 pixels, so a tile under 20 shows
    // that the empty margin is cut off.
    EXPECT_LT(picture.tiles.at(0).w, 20);
    EXPECT_NEAR(picture.alphaAt({5, 35}), 0.4, 0.07) << "styles are inherited, and y points up";
    EXPECT_EQ(picture.alphaAt({5, 5}), 0) << "what lies behind it on the sheet is not part of it";
    EXPECT_EQ(picture.alphaAt({-1, 35}), 0);
    EXPECT_EQ(studio["dense.png"].pixels, engine::Size(40, 20));
    EXPECT_EQ(studio["dense.png"].alphaAt({10, 0}), 1);
}

TEST(PictureBaker, DrawsAgainOnlyTheSheetsThatAChangeReaches) {
    support::Studio studio;
    // The box refers to "inner" in its own file. The other sheet has an empty element with the
    // same id, which must not be taken instead.
    const std::string box = "<g id='box'><use href='#inner'/></g>";
    studio.write("shapes.svg", box + "<rect id='inner' width='5' height='10'/>");
    studio.write("x/a.svg",
                 "<g id='inner'/><use data-picture='a.png' href='../shapes.svg#box' width='10' height='10'/>");
    studio.write("x/b.svg", "<rect data-picture='b.png' width='10' height='10'/>");
    // The sheet of shapes exports no picture and is not counted.
    EXPECT_EQ(studio.bake(), 2);
    EXPECT_EQ(studio["a.png"].alphaAt({2, 5}), 1);
    EXPECT_EQ(studio["a.png"].alphaAt({8, 5}), 0);

    // The file changes, but nothing that the picture uses does.
    studio.write("shapes.svg", box + "<rect id='inner' width='5' height='10'/><circle id='unused' r='1'/>");
    EXPECT_EQ(studio.bake(), 0);

    studio.write("shapes.svg", box + "<rect id='inner' width='10' height='10'/>");
    EXPECT_EQ(studio.bake(), 1);
    EXPECT_EQ(studio["a.png"].alphaAt({8, 5}), 1);
    EXPECT_EQ(engine::Files::get().list("pictures/x").size(), 2U) << "the old page is gone";
}

TEST(PictureBaker, NamesTheFileAndElementOfAFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"<g>", "bad.svg:2"},
        {"<rect data-picture='a.png' width='10'/>", "bad.svg:2: <rect data-picture=\"a.png\">: height"},
        {"<rect data-picture='a.png' width='50%' height='1'/>", "a.png\">: width"},
        {"<rect data-picture='a.png' width='0' height='1'/>", "a.png\">: width, height and density"},
        {"<use id='u' href='#gone'/>", "<use id=\"u\">: there is no \"#gone\""},
        {"<rect fill='url(good.svg#gone)'/>", "<rect>: there is no \"good.svg#gone\""},
        {"<g id='a'/><g id='a'/>", "<g id=\"a\">: the id is used twice"},
        {"<rect data-picture='good.png' width='1' height='1'/>", "\"good.png\" is also exported by"},
    };
    for (const auto& [elements, message] : cases) {
        // A new studio for each case keeps one case's sheets and cache out of the next.
        support::Studio studio;
        studio.write("x/good.svg", "<rect data-picture='good.png' width='1' height='1'/>");
        studio.write("x/bad.svg", elements);
        EXPECT_THAT([&] { studio.bake(); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bad.svg"), HasSubstr(message))));
    }
}

} // namespace
