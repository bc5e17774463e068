#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ClassRegistry.h"

namespace gamehost {

/// The tools' type registry, which is the class registry, and their drawing of arcs. Main thread only.
class Utilities {
public:
    /// Every class that files can name, in the order of registering.
    static const std::vector<const ObjectClass*>& GetAllAssemblyTypes() { return ClassRegistry::All(); }
    /// Null for an unknown name.
    static const ObjectClass* GetType(std::string_view fullName) { return ClassRegistry::Find(fullName); }
    /// The registered classes derived from `type`, which is not among them, in the order of registering. Learnt by
    /// making, once, an object of each class that can be made without arguments.
    static std::vector<const ObjectClass*> GetAllTypesDerivedFrom(const ObjectClass& type);
    template <class T>
    static std::vector<const ObjectClass*> GetAllTypesDerivedFrom() {
        return GetAllTypesDerivedFrom(ClassOf<T>());
    }

    /// Into the active render target, in its coordinates from -1 to 1: an arc of 60 points about `center` from the
    /// direction `from`, turning by `angle` degrees about `normal`, `radius` away, built by the shader
    /// "Hidden/DrawLine". Without an active target it draws nothing.
    static void DrawWireArc(Vector3 center, Vector3 normal, Vector3 from, float angle, float radius, Color color);
    // These draw nothing here; callers that want a picture use `DrawWireArc`.
    static void DrawWireArcCPU(Vector3, Vector3, Vector3, float, float, Color) {}
    static void DrawBezierCPU(Vector3, Vector3, Vector3, Color) {}
    static void DrawBezierCPU(Vector3, Vector3, Vector3, Vector3, Color) {}
    static void DrawLabel(Vector3, std::string_view) {}
};

}  // namespace gamehost
