#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Curve.h"

namespace gamehost {

/// Records a bullet's flight from `start` to `stop` into two curves over normalised time: the distance along the
/// line and the offset to its side. Space starts and stops a recording; with `autoStop` it also ends near `stop`.
/// The results are smoothed over `interval` seconds, and can be handed to the scene's curve container.
class BulletCurveEditor : public Behaviour {
public:
    enum class EditorState { IDLE = 0, RECORDING = 1, SAVING = 2 };

    struct CurveInfo {
        std::string name;
        Curve curve;

        void Describe(Fields& fields);
    };

    /// Smoothed by the mean of each key and the `window` before it, then thinned to key 0 and every `window`th,
    /// with times divided by the last one.
    static Curve ProcessSamples(const Curve& samples, int window);

    void StartRecord();
    void StopRecord();
    void SaveCurves();
    void WriteCurve(const CurveInfo& ci);
    /// The curves live in the scene alone: there is no asset to write.
    void WriteAsset() {}
    void DumpMoveCurve() const;
    void DumpOffsetCurve() const;

    void Describe(Fields& fields) override;
    void ListMethods(Methods& methods) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    CurveInfo moveCurve;
    CurveInfo offsetCurve;
    Handle<SceneObject> bullet;
    Handle<Transform> start;
    Handle<Transform> stop;
    bool autoStop = true;
    float interval = 0.1f;
    EditorState state = EditorState::IDLE;

private:
    void Sample();

    Vector3 m_Direction{};
    Vector3 m_BiDirection{};
    std::vector<Curve::Key> m_SampleMove;
    std::vector<Curve::Key> m_SampleOffset;
    double m_StartTime = 0;
};

}  // namespace gamehost
