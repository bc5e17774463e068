/*
 * Bakes pasters for scripts and records which baked texture belongs to which raw image. Both bakes
 * check their input with Bakeable, collect the textures through GetPasters into one shared list
 * and pass it to AssemblyPaster. BakeToComponent records its result in `curRTs`, from which
 * ReleaseRTByComponent, the timed sweep in OnFrame and the end of the manager give it back. A
 * result of BakeOnly is not recorded, so the sweep never returns it.
 */
#include "host/effects/paster/PasterRTUtil.h"

#include "engine/core/EngineLog.h"
#include "engine/core/Time.h"

namespace gamehost {

Handle<PasterRTUtil> PasterRTUtil::Instance() {
    // `m_Instance` is set by OnCreate of the new component, not from what AddComponent returns.
    if (!m_Instance) SceneObject::New("PasterRTManager")->AddComponent<PasterRTUtil>();
    return m_Instance;
}

bool PasterRTUtil::Bakeable(const Handle<Texture>& tex, int w, int h) {
    if (!tex) {
        EngineLog::Error("需要绘制rt的texture为空");
        return false;
    }
    if (w <= 0 || h <= 0 || !Bitmap::CheckSize(w, h)) {
        EngineLog::Error("需要绘制rt的尺寸不对");
        return false;
    }
    return true;
}

bool PasterRTUtil::GetPasters(const lua::Table& pasters) {
    curPaster.clear();
    // Script lists count from 1 and end at the first nil: {a, nil, b} gives a alone. An entry of
    // another kind is logged and skipped, so {a, 5, b} gives a and b.
    for (int index = 1;; ++index) {
        const lua::Value entry = pasters.Get(index);
        if (entry.IsNil()) break;
        const auto texture = entry.Is<Handle<Texture>>() ? entry.As<Handle<Texture>>() : nullptr;
        if (!texture) {
            EngineLog::Error("paster贴图参数出错");
            continue;
        }
        // Tiling, offset, tint and alpha keep their defaults, as scripts pass textures only.
        curPaster.push_back({.Asset = texture});
    }
    return !curPaster.empty();
}

void PasterRTUtil::BakeToComponent(const Handle<RawImage>& component, const Handle<Texture>& tex, int w, int h,
                                   const lua::Table& pasters) {
    if (!component) return EngineLog::Error("需要展示rt的RawImage为空");
    if (!Bakeable(tex, w, h)) return;
    // The manager must exist before a texture is recorded, since its sweep and its destruction
    // give recorded textures back.
    if (!Instance()) return EngineLog::Error("PasterRTUtil初始化失败");
    if (!GetPasters(pasters)) return EngineLog::Error("没有需要绘制的paster");

    const auto baked =
        AssemblyPaster::BakeTextureByGPU(*tex, static_cast<float>(w), static_cast<float>(h), curPaster);
    curPaster.clear();
    // The new texture is shown before the old one is released below, so the image never shows a
    // released one.
    component->SetTexture(baked);
    // An existing entry is left untouched by try_emplace, so it still holds the previous texture,
    // which is released before being overwritten.
    const auto [entry, isNew] = curRTs.try_emplace(component->InstanceId(), RtData{component, baked});
    if (!isNew) {
        if (entry->second.rt) RenderTexture::ReleaseTemporary(*entry->second.rt);
        entry->second = {component, baked};
    }
}

Handle<RenderTexture> PasterRTUtil::BakeOnly(const Handle<Texture>& tex, int w, int h, const lua::Table& pasters) {
    if (!Bakeable(tex, w, h)) return nullptr;
    if (!GetPasters(pasters)) {
        EngineLog::Error("没有需要绘制的paster");
        return nullptr;
    }
    const auto baked =
        AssemblyPaster::BakeTextureByGPU(*tex, static_cast<float>(w), static_cast<float>(h), curPaster);
    curPaster.clear();
    return baked;
}

void PasterRTUtil::ReleaseRT(const Handle<RenderTexture>& rt) {
    if (!rt) return EngineLog::Error("要回收的RT为空");
    RenderTexture::ReleaseTemporary(*rt);
}

void PasterRTUtil::ReleaseRTByComponent(const Handle<RawImage>& component) {
    if (!component) return EngineLog::Error("要回收RT的component为空");
    const auto entry = curRTs.find(component->InstanceId());
    if (entry == curRTs.end())
        return EngineLog::Error("找不到要回收RT的id:{0}({1})", component->Owner().Name(), component->InstanceId());
    if (entry->second.rt) RenderTexture::ReleaseTemporary(*entry->second.rt);
    curRTs.erase(entry);
}

void PasterRTUtil::ReleaseEmptyComponentRT() {
    curEmptyIds.clear();
    // The ids are collected first, because erasing an entry while this loop stands on it would
    // invalidate its iterator.
    for (const auto& [id, data] : curRTs)
        if (!data.ri) curEmptyIds.push_back(id);
    for (const int id : curEmptyIds) {
        if (const auto& rt = curRTs.at(id).rt) RenderTexture::ReleaseTemporary(*rt);
        curRTs.erase(id);
    }
}

void PasterRTUtil::ReleaseAllComponentRT() {
    for (const auto& [id, data] : curRTs)
        if (data.rt) RenderTexture::ReleaseTemporary(*data.rt);
    curRTs.clear();
}

void PasterRTUtil::OnFrame() {
    m_curTime += Time::Delta();
    if (m_curTime <= m_loopTime) return;
    // Subtracting keeps the surplus: at 8.25 s the sweep runs and 0.25 s counts toward the next.
    m_curTime -= m_loopTime;
    ReleaseEmptyComponentRT();
}

}  // namespace gamehost
