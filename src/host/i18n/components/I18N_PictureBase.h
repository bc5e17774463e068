#pragma once

#include "base/Format.h"
#include "engine/core/Math.h"
#include "engine/scene/Asset.h"
#include "host/i18n/components/I18N_ComponentBase.h"

namespace gamehost {

/// Loads the language's variant of the picture at `srcKey` and shows it, unless scripts have given the target
/// another picture. The target holds the variant, and lets go of it only once the next one has taken its place.
class I18N_PictureBase : public I18N_ComponentBase {
public:
    OptionalText srcKey;

    /// The design-time picture.
    const Handle<Asset>& Original() const { return m_original; }

    bool ResetOriginalValue() final;
    void Describe(Fields& fields) override;

protected:
    /// Gets none when the load failed.
    using Arrival = std::function<void(const Handle<Asset>&)>;

    I18N_PictureBase() = default;

    void OnDestroy() override;

    virtual void FetchTarget() = 0;
    /// Null when there is none. The operations below are only called with one.
    virtual Component* Target() const = 0;
    virtual Handle<Asset> Shown() const = 0;
    virtual void Show(const Handle<Asset>& picture) = 0;
    /// A target that has a colour is transparent while its variant loads, so that no Chinese flashes up.
    virtual std::optional<Color> GetColor() const { return std::nullopt; }
    virtual void SetColor(Color) {}

    // Both are for a sprite, unless they are overridden.
    virtual void Load(const OptionalText& path, const Arrival& arrival) const;
    virtual void Unload(const OptionalText& path) const;

    virtual bool SkipsEmptyKey() const { return true; }
    virtual void ReportFailure() const = 0;
    /// A release build may well lack a picture in a language other than Chinese.
    bool IsFailureExpected() const;
    /// To the scripts where they have a function for it, and else to the log.
    void TellFailure() const;
    void LogFailure() const;

private:
    void OnInit() final;
    void OnLanguageChange(EnLanguage lang) final;
    void Arrive(const OptionalText& path, const Handle<Asset>& picture);
    void Hide();
    void EndHide();

    Handle<Asset> m_original;
    /// A field, so that the copy of a localised picture knows it too.
    Handle<Asset> m_lastLoaded;
    OptionalText m_heldPath;
    /// While the target is hidden.
    std::optional<Color> m_oldColor;
};

}  // namespace gamehost
