/*
 * Sends a patient into a treatment and back again, then measures where the patient, the entrance
 * and the ambulance stand in the view. comeBack takes the whole route through SecondManage and
 * both scenes and hands out the role as rebuilt in the hospital. The test compares world boxes
 * with the view V, for each listed treatment on each shape in support::kShapes.
 */
#include "duredirodoz/zv/GameBase.hpp"
#include "kelvora/app/hospital/node/building/S_ambulance.hpp"
#include "kelvora/com/SecondManage.hpp"
#include "support/HospitalTest.hpp"

namespace kelvora::hospital {
namespace {

/// Back from a treatment that a patient asked for: what the hospital shows around the patient.
class ReturnViewTest : public support::HospitalTest {
protected:
    /// Into the treatment from that floor and straight back, so that the patient waits at the treatment's place.
    Role& comeBack(const std::string& secondName, int fromFloor, Size shape) {
        open(fromFloor, {.size = shape});
        SecondManage& manage = SecondManage::get();
        manage.saveAwaitDemandList({secondName});
        EXPECT_TRUE(manage.addDemandEvent());
        // Kept apart from any node, because the hospital scene is left and entered anew before the
        // role is looked up.
        const auto patient = manage.getDemanderBySecondName(secondName);
        EXPECT_TRUE(patient);
        mainLayer().closeTouchAll();
        manage.enterSecondLayer(secondName);
        game().waitUntil([&] { return game().sceneName() == secondName; });
        game().back();
        game().waitUntil([&] { return game().sceneName() == "hospital"; });
        game().wait(3);
        // The cast to a reference throws std::bad_cast if the node found is not a Role.
        return dynamic_cast<Role&>(*LifeTool::nodeOf(*patient));
    }

    static const Node& entranceOf(const std::string& secondName) {
        return *dynamic_cast<const Node*>(SecondManage::get().getSecondaryEntranceByName(secondName));
    }
    static bool isOnScreen(const Rect& box) {
        // The whole box must lie inside; touching an edge of the view still counts.
        return box.x >= 0 && box.y >= 0 && box.right() <= V.w && box.top() <= V.h;
    }
};

TEST_F(ReturnViewTest, ThePatientStandsWholeInViewBesideTheBadgeWithTheTreatmentsEntranceAndTheWashedAmbulance) {
    const struct {
        const char* secondName;
        int fromFloor;
    } returns[] = {{"vision", 3}, {"dispensary", 2}, {"dentist", 1},  {"scald", 2},
                   {"atm", 3},    {"atm", 5},        {"fracture", 1}, {"car", 4}};
    for (const Size shape : support::kShapes) {
        for (const auto& [secondName, fromFloor] : returns) {
            SCOPED_TRACE(testing::Message() << secondName << " from floor " << fromFloor << " at " << shape.w);
            const Rect patient = support::Session::boxOf(comeBack(secondName, fromFloor, shape));
            EXPECT_TRUE(isOnScreen(patient)) << patient.x << " " << patient.w;
            // The patient's box must lie wholly to one side of the band kBadgeHalfWidth either way
            // from V.cw; touching the band is allowed.
            EXPECT_TRUE(patient.right() <= V.cw - Tool::kBadgeHalfWidth || patient.x >= V.cw + Tool::kBadgeHalfWidth)
                << patient.x << " " << patient.w;
            const Rect entrance = support::Session::boxOf(entranceOf(secondName));
            EXPECT_TRUE(isOnScreen(entrance)) << entrance.x << " " << entrance.w;
            // One side must be a std::string, as two char pointers would compare addresses instead
            // of letters.
            if (secondName == std::string("car")) {
                const Rect ambulance = support::Session::boxOf(*game().find<S_ambulance>());
                EXPECT_TRUE(isOnScreen(ambulance)) << ambulance.x << " " << ambulance.w;
            }
        }
    }
}

} // namespace
} // namespace kelvora::hospital
