#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace engine {
class DrawNode;
class ParticleSystem;
} // namespace engine

namespace kelvora::hospital {

/// An oxygen mask on a tube. It hangs on its hook, in the child's hand or on a role's face, and springs home when the
/// tube is pulled too long. Its record keeps it at home: a rebuilt world hangs it on its hook again.
class S_oxygen_mask : public StaticNode {
public:
    static constexpr const char* TAG = "S_oxygen_mask";

    explicit S_oxygen_mask(const Params& params);

    void loadOther() override;
    void update(double seconds) override;

    bool onTouchBegan2(const Touch& touch) override;
    void onTouchMoved2(const Touch& touch) override;
    void onTouchEnded2(const Touch& touch) override;
    void playClickSound(ClickSound sound) override;

    /// Who wears it.
    Ref<Role> _role;
    /// The kinds of node that it can be fitted to.
    static constexpr std::initializer_list<NodeKind> _judgeArea{NodeKind::RoleNode};

private:
    void follow(const Touch& touch);
    /// Finds the front-most role under the mask, which is then fitted with it.
    void judgeDetectNode();
    void judgeDetectSucceed(Role& role);
    /// The mask travels with the role, and with it the place that it comes home to.
    void saveToTakeNodeTab(Role& role);
    /// A role that sits in a seat of its own cannot keep the mask.
    void roleTakeEndedDetect(Role& role);
    void leaveWearer();
    void recoverInit();
    /// The tube's length, in the floor's units at the mask's own size.
    double tubeLength() const;

    Ref<Node> _initParent;
    /// The socket, which holds the tube's fixed end.
    Ref<Sprite> _wall;
    /// The tube's ends.
    Ref<Sprite> _dot1;
    Ref<Sprite> _dot2;
    Ref<DrawNode> _line;
    Ref<ParticleSystem> _particle;
    /// It is at home, or has been sent there under the finger that held it.
    bool _recover = true;
};

} // namespace kelvora::hospital
