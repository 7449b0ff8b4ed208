#pragma once

#include "kelvora/app/hospital/node/Prop.hpp"

namespace engine {
class DrawNode;
class ParticleSystem;
} // namespace engine

namespace kelvora::hospital {

/// An oxygen mask on a tube. It hangs on its hook, in the child's hand or on a role's face, and springs home when the
/// tube is pulled too long. Like every prop's, its record keeps the place that it was built at.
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

private:
    void follow(const Touch& touch);
    Role* judgeDetectNode() const;
    void judgeDetectSucceed(Role& role);
    void leaveWearer();
    void recoverInit();

    Ref<Node> _initParent;
    /// The tube's fixed end.
    Ref<Node> _dot2;
    Ref<DrawNode> _line;
    Ref<ParticleSystem> _particle;
    /// It is at home, or has been sent there under the finger that held it.
    bool _recover = true;
};

} // namespace kelvora::hospital
