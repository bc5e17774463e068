#pragma once

#include "engine/device/CrashReporter.h"

namespace gamehost {

/// What scripts attach to later crash reports.
class CrashReportUtil {
public:
    static void SetUserID(const OptionalText& rid) { CrashReporter::SetUserId(rid); }
    static void PutUserData(const OptionalText& key, const OptionalText& value) {
        CrashReporter::AddSceneData(key, value);
    }
};

/// Kept for scripts; neither does anything.
struct CrashReportTestUtil {
    static void TestError() {}
    static void TestException() {}
};

}  // namespace gamehost
