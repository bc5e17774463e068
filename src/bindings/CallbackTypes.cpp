/*
 * Builds the constant table that ties each callback's script-side name to its C++ type and to the
 * function that registers its adapter. A row comes from one of two Row overloads: one takes a
 * callback type that C++ code can name, the other makes up a type from the name and a signature.
 * The table itself registers nothing. DelegateFactory walks it through CallbackTypes(), calling
 * `install` to register the adapters and declaring a script constructor for each row, so a
 * callback type becomes available to scripts by gaining a row here.
 */
#include "bindings/CallbackTypes.h"

#include <algorithm>

#include "engine/audio/CueBeatSync.h"
#include "engine/audio/CueSequencer.h"
#include "engine/barcode/BarcodeReader.h"
#include "engine/core/EngineLog.h"
#include "engine/device/SystemVolume.h"
#include "engine/scene/Scenes.h"
#include "engine/skeleton/ArmatureView.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/lists/InfiniteList.h"
#include "engine/ui/lists/LoopScrollRect.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/RichTextInputField.h"
#include "engine/video/MovieMaterial.h"
#include "engine/video/VideoPlayer.h"
#include "host/audio/AudioManager.h"
#include "host/core/LuaManager.h"
#include "host/i18n/I18N_Mgr.h"
#include "host/net/WebClientSocket.h"
#include "host/net/WebSocket.h"
#include "host/resources/PResourceManager.h"
#include "lua/Collections.h"
#include "lua/ScriptState.h"

namespace gamehost {

// A callback only passes its parameters on, so their classes need no more than a declaration here.
class BaseEventData;
class Camera;
class Certificate;
class CertificateChain;
class ClientRequest;
class ClientResponse;
class ContactPairs;
class Font;
// Declared with `struct` while its neighbours use `class`. The keyword should agree with the
// definition: the language accepts either, but some compilers warn, and the Microsoft ABI puts the
// keyword into mangled names, where a mismatch can break linking.
struct FormSection;
class Material;
class MeshGeneratorBuffers;
class PhysicsScene;
class PlayableDirector;
class PointerEventData;
class RectTransform;
class Renderer;
class RichTextText;
class RichTextTextInfo;
class Shader;
class SkeletonInstruction;
class Sprite;
class SpriteRenderer;
class Stream;
class Text;
class Texture;
class Uri;
// A scoped enum declared without a base has `int` beneath it, so this line alone makes a complete
// type and Action<DialogResult> can take it by value. If the definition names another underlying
// type, this declaration has to name the same one.
enum class DialogResult;

namespace {

// Parameters of this kind are owning pointers: a copy held by the callback's arguments keeps the
// object alive until the call is over. Shared and Handle of one class are different parameter
// types and so give different callback types; a row has to use the one that the host's callback
// uses.
template <class T>
using Shared = std::shared_ptr<T>;

// PredicateKind is only a tag, which keeps Predicate<int> apart from other callbacks of signature
// bool(int). Its first mention here declares it inside the unnamed namespace, so the same alias
// written in another file would yield another type, which these rows do not register. Host code
// that is to accept a Predicate therefore needs the alias moved to a header that both include.
template <class T>
using Predicate = Callback<struct PredicateKind, bool(T)>;
// Both arguments have the one type T, so Comparison<int> has the signature int(int, int) while its
// row's name, `Stdlib.Comparison_int`, mentions the type once. The tag is local to this file, as
// with Predicate.
template <class T>
using Comparison = Callback<struct ComparisonKind, int(T, T)>;

// The overload for a callback type that can be written in C++. A row such as
// InputField::OnValidateInput has to use the host's own alias: a look-alike with the same
// signature but another tag is a different type, and a script's callback of that type would not
// fit the host's member. The overloads never compete, since this one's first template argument is
// a type and the other's is a string.
template <class C>
constexpr CallbackRow Row(std::string_view name) {
    // Both addresses are constants known at compile time, so the table can be constexpr even
    // though what `type` points to is filled in at run time. The row keeps a view of the name and
    // no copy, hence the characters must last as long as the table; string literals do.
    return {name, &lua::callbackType<C>, &lua::Adapter<C>::Register};
}

// Carries a string literal as a template argument, which a plain `const char*` to a literal cannot
// be. Two equal strings give equal Name values and so the same template instance; strings that
// differ in a single character give different ones. Size counts the terminating zero:
// "Engine.Camera.CameraCallback" has 28 characters and makes a Name<29>.
template <std::size_t Size>
struct Name {
    // Must stay implicit, since Row<"..."> relies on the literal converting to a Name whose Size
    // is deduced from the array. The copy takes all Size characters, terminator included, so
    // `text` is filled completely, as a constant expression requires.
    constexpr Name(const char (&literal)[Size]) { std::ranges::copy(literal, text); }
    // Has to be public: a class can be the type of a template parameter only if all its members
    // are.
    char text[Size];
};

// Never defined, because it serves only as a tag that makes a type out of a name.
// `Engine.Application.LowMemoryCallback` and `Engine.Font.FontTextureRebuildCallback` are both
// void(), and without distinct tags they would be one C++ type with two names, of which only one
// could be recorded.
template <Name>
struct NamedKind;

/// For a type that no host code uses: its name alone tells it from others.
template <Name name, class Function>
constexpr CallbackRow Row() {
    // `name` is a template parameter, and the object behind it lives as long as the program, so
    // the view of its text stays valid after the return. The view's length is found by looking for
    // the terminating zero. Passed as an ordinary function parameter instead, the text would be
    // gone once Row returned.
    return Row<Callback<NamedKind<name>, Function>>(name.text);
}

// Each row needs a C++ type of its own: two rows of one type would share one callbackType object,
// which holds a single name, and DelegateFactory::Count() would come out lower than the number of
// rows. The name is plain text that nothing checks against the signature. In the `Func` names the
// result comes last, though C++ writes it first: Func<bool(int, int)> is
// `Stdlib.Func_int_int_bool`. OptionalText appears as `string` and std::int64_t as `long`.
// Renaming a row moves the constructor that scripts call.
constexpr CallbackRow kRows[] = {
    Row<Action<>>("Stdlib.Action"),
    Row<EngineAction<>>("Engine.Events.EngineAction"),
    Row<InputField::OnValidateInput>("Engine.UI.InputField.OnValidateInput"),
    Row<Predicate<int>>("Stdlib.Predicate_int"),
    Row<Action<int>>("Stdlib.Action_int"),
    Row<Action<OptionalText>>("Stdlib.Action_string"),
    Row<Action<bool, Handle<Object>>>("Stdlib.Action_bool_Engine_Object"),
    Row<PResourceManager::OnResourceLoaded>("PLOVResource.Runtime.PResourceManager.OnResourceLoaded"),
    Row<Comparison<int>>("Stdlib.Comparison_int"),
    Row<Func<int(int)>>("Stdlib.Func_int_int"),
    Row<TweenCallback<>>("TweenKit.TweenCallback"),
    Row<Action<lua::Table>>("Stdlib.Action_BindingKit_ScriptTable"),
    Row<Action<DialogResult>>("Stdlib.Action_DialogResult"),
    Row<"WebClientKit.OnRequestFinishedDelegate", void(Shared<ClientRequest>, Shared<ClientResponse>)>(),
    Row<"WebClientKit.OnDownloadProgressDelegate", void(Shared<ClientRequest>, std::int64_t, std::int64_t)>(),
    Row<"WebClientKit.OnUploadProgressDelegate", void(Shared<ClientRequest>, std::int64_t, std::int64_t)>(),
    Row<TweenCallback<float>>("TweenKit.TweenCallback_float"),
    Row<TweenCallback<int>>("TweenKit.TweenCallback_int"),
    Row<TweenCallback<Vector3>>("TweenKit.TweenCallback_Engine_Vector3"),
    Row<TweenCallback<Color>>("TweenKit.TweenCallback_Engine_Color"),
    Row<EaseFunction>("TweenKit.EaseFunction"),
    Row<TweenGetter<Vector3>>("TweenKit.Core.TweenGetter_Engine_Vector3"),
    Row<TweenSetter<Vector3>>("TweenKit.Core.TweenSetter_Engine_Vector3"),
    Row<Func<bool(LogType, lua::Value)>>("Stdlib.Func_Engine_LogType_object_bool"),
    Row<TweenGetter<float>>("TweenKit.Core.TweenGetter_float"),
    Row<TweenSetter<float>>("TweenKit.Core.TweenSetter_float"),
    Row<TweenGetter<double>>("TweenKit.Core.TweenGetter_double"),
    Row<TweenSetter<double>>("TweenKit.Core.TweenSetter_double"),
    Row<TweenGetter<int>>("TweenKit.Core.TweenGetter_int"),
    Row<TweenSetter<int>>("TweenKit.Core.TweenSetter_int"),
    Row<TweenGetter<unsigned>>("TweenKit.Core.TweenGetter_uint"),
    Row<TweenSetter<unsigned>>("TweenKit.Core.TweenSetter_uint"),
    Row<TweenGetter<std::int64_t>>("TweenKit.Core.TweenGetter_long"),
    Row<TweenSetter<std::int64_t>>("TweenKit.Core.TweenSetter_long"),
    Row<TweenGetter<std::uint64_t>>("TweenKit.Core.TweenGetter_ulong"),
    Row<TweenSetter<std::uint64_t>>("TweenKit.Core.TweenSetter_ulong"),
    Row<TweenGetter<OptionalText>>("TweenKit.Core.TweenGetter_string"),
    Row<TweenSetter<OptionalText>>("TweenKit.Core.TweenSetter_string"),
    Row<TweenGetter<Vector2>>("TweenKit.Core.TweenGetter_Engine_Vector2"),
    Row<TweenSetter<Vector2>>("TweenKit.Core.TweenSetter_Engine_Vector2"),
    Row<TweenGetter<Vector4>>("TweenKit.Core.TweenGetter_Engine_Vector4"),
    Row<TweenSetter<Vector4>>("TweenKit.Core.TweenSetter_Engine_Vector4"),
    Row<TweenGetter<Quaternion>>("TweenKit.Core.TweenGetter_Engine_Quaternion"),
    Row<TweenSetter<Quaternion>>("TweenKit.Core.TweenSetter_Engine_Quaternion"),
    Row<TweenGetter<Color>>("TweenKit.Core.TweenGetter_Engine_Color"),
    Row<TweenSetter<Color>>("TweenKit.Core.TweenSetter_Engine_Color"),
    Row<TweenGetter<Rect>>("TweenKit.Core.TweenGetter_Engine_Rect"),
    Row<TweenSetter<Rect>>("TweenKit.Core.TweenSetter_Engine_Rect"),
    Row<TweenGetter<Shared<RectOffset>>>("TweenKit.Core.TweenGetter_Engine_RectOffset"),
    Row<TweenSetter<Shared<RectOffset>>>("TweenKit.Core.TweenSetter_Engine_RectOffset"),
    Row<"Engine.RectTransform.ReapplyDrivenProperties", void(Handle<RectTransform>)>(),
    Row<"Engine.Camera.CameraCallback", void(Handle<Camera>)>(),
    Row<Action<Handle<TweenAnimation>>>("Stdlib.Action_TweenKit_TweenAnimation"),
    Row<Action<Handle<TweenPath>>>("Stdlib.Action_TweenKit_TweenPath"),
    Row<"Engine.Application.AdvertisingIdentifierCallback", void(OptionalText, bool, OptionalText)>(),
    Row<"Engine.Application.LowMemoryCallback", void()>(),
    Row<EngineLog::Hook>("Engine.Application.LogCallback"),
    Row<Action<bool>>("Stdlib.Action_bool"),
    Row<Func<bool()>>("Stdlib.Func_bool"),
    Row<Action<Shared<PhysicsScene>, Shared<ContactPairs>>>(
        "Stdlib.Action_Engine_PhysicsScene_Engine_Collections_NativeArray_Engine_ModifiableContactPair"),
    Row<"Engine.Physics.ContactEventDelegate", void(Shared<PhysicsScene>, Shared<ContactPairs>)>(),
    Row<"Engine.AudioClip.PCMReaderCallback", void(std::vector<float>)>(),
    Row<"Engine.AudioClip.PCMSetPositionCallback", void(int)>(),
    Row<VideoPlayer::EventHandler>("Engine.Video.VideoPlayer.EventHandler"),
    Row<VideoPlayer::ErrorEventHandler>("Engine.Video.VideoPlayer.ErrorEventHandler"),
    Row<VideoPlayer::TimeEventHandler>("Engine.Video.VideoPlayer.TimeEventHandler"),
    Row<VideoPlayer::FrameReadyEventHandler>("Engine.Video.VideoPlayer.FrameReadyEventHandler"),
    Row<Action<Shared<AsyncOperation>>>("Stdlib.Action_Engine_AsyncOperation"),
    Row<Action<int, int>>("Stdlib.Action_int_int"),
    Row<Action<int, OptionalText>>("Stdlib.Action_int_string"),
    Row<EngineAction<Scene, LoadSceneMode>>(
        "Engine.Events.EngineAction_Engine_SceneManagement_Scene_Engine_SceneManagement_LoadSceneMode"),
    Row<EngineAction<Scene>>("Engine.Events.EngineAction_Engine_SceneManagement_Scene"),
    Row<EngineAction<Scene, Scene>>(
        "Engine.Events.EngineAction_Engine_SceneManagement_Scene_Engine_SceneManagement_Scene"),
    Row<Predicate<Shared<FormSection>>>("Stdlib.Predicate_Engine_Networking_IMultipartFormSection"),
    Row<Action<Shared<FormSection>>>("Stdlib.Action_Engine_Networking_IMultipartFormSection"),
    Row<Comparison<Shared<FormSection>>>("Stdlib.Comparison_Engine_Networking_IMultipartFormSection"),
    Row<EngineAction<float>>("Engine.Events.EngineAction_float"),
    Row<EngineAction<OptionalText>>("Engine.Events.EngineAction_string"),
    Row<EngineAction<bool>>("Engine.Events.EngineAction_bool"),
    Row<EngineAction<int>>("Engine.Events.EngineAction_int"),
    Row<Canvases::Hook>("Engine.Canvas.WillRenderCanvases"),
    Row<EngineAction<Vector2>>("Engine.Events.EngineAction_Engine_Vector2"),
    Row<EngineAction<Handle<SpriteRenderer>>>("Engine.Events.EngineAction_Engine_SpriteRenderer"),
    Row<EngineAction<Shared<BaseEventData>>>("Engine.Events.EngineAction_Engine_EventSystems_BaseEventData"),
    Row<"Engine.Font.FontTextureRebuildCallback", void()>(),
    Row<Action<Handle<Font>>>("Stdlib.Action_Engine_Font"),
    Row<Action<Handle<PlayableDirector>>>("Stdlib.Action_Engine_Playables_PlayableDirector"),
    Row<Func<OptionalText(OptionalText)>>("Stdlib.Func_string_string"),
    Row<ArmatureView::ListenerDelegate>("ArmatureKit.ListenerDelegate_ArmatureKit_EventObject"),
    Row<SkeletonGraphic::SkeletonRendererDelegate>("SkeletonKit.Engine.SkeletonGraphic.SkeletonRendererDelegate"),
    Row<SkeletonInstance::UpdateBonesDelegate>("SkeletonKit.Engine.UpdateBonesDelegate"),
    Row<"SkeletonKit.Engine.MeshGeneratorDelegate", void(Shared<MeshGeneratorBuffers>)>(),
    Row<"SkeletonKit.Engine.SkeletonRenderer.InstructionDelegate", void(Shared<SkeletonInstruction>)>(),
    Row<SkeletonRenderer::SkeletonRendererDelegate>(
        "SkeletonKit.Engine.SkeletonRenderer.SkeletonRendererDelegate"),
    Row<Func<bool(OptionalText)>>("Stdlib.Func_string_bool"),
    Row<"SkeletonKit.Engine.SkeletonUtility.SkeletonUtilityDelegate", void()>(),
    Row<AnimationState::TrackEntryDelegate>("SkeletonKit.AnimationState.TrackEntryDelegate"),
    Row<AnimationState::TrackEntryEventDelegate>("SkeletonKit.AnimationState.TrackEntryEventDelegate"),
    Row<Action<float>>("Stdlib.Action_float"),
    Row<EventHandler<EventArgs>>("Stdlib.EventHandler"),
    Row<AudioManager::SourceCallback>("Client.AudioManager.SourceCallback"),
    Row<Action<Handle<Sprite>>>("Stdlib.Action_Engine_Sprite"),
    Row<EventHandler<CloseEventArgs>>("Stdlib.EventHandler_WebSocketKit_CloseEventArgs"),
    Row<EventHandler<ErrorEventArgs>>("Stdlib.EventHandler_WebSocketKit_ErrorEventArgs"),
    Row<EventHandler<MessageEventArgs>>("Stdlib.EventHandler_WebSocketKit_MessageEventArgs"),
    Row<"BindingKit.HostFunction", int(void*)>(),
    Row<lua::ScriptState::HookFunction>("BindingKit.HookFunction"),
    Row<WebClientSocket::OnWebSocketOpenDelegate>("WebClientKit.WebSocket.OnWebSocketOpenDelegate"),
    Row<WebClientSocket::OnWebSocketMessageDelegate>("WebClientKit.WebSocket.OnWebSocketMessageDelegate"),
    Row<WebClientSocket::OnWebSocketBytesDelegate>("WebClientKit.WebSocket.OnWebSocketBytesDelegate"),
    Row<WebClientSocket::OnWebSocketClosedDelegate>("WebClientKit.WebSocket.OnWebSocketClosedDelegate"),
    Row<WebClientSocket::OnWebSocketErrorDelegate>("WebClientKit.WebSocket.OnWebSocketErrorDelegate"),
    Row<WebClientSocket::OnWebsocketPingPongDelegate>("WebClientKit.WebSocket.OnWebsocketPingPongDelegate"),
    Row<"WebClientKit.WebSocket.OnWebSocketErrorDescriptionDelegate",
        void(Shared<WebClientSocket>, OptionalText)>(),
    Row<"WebClientKit.WebSocket.OnWebSocketIncompleteFrameDelegate",
        void(Shared<WebClientSocket>, Shared<WebSocketFrame>)>(),
    Row<Func<OptionalText()>>("Stdlib.Func_string"),
    Row<Func<bool(Shared<ClientRequest>, Shared<Certificate>, Shared<CertificateChain>)>>(
        "Stdlib.Func_WebClientKit_WebRequest_Stdlib_Security_Cryptography_X509Certificates_X509Certificate_Stdlib_"
        "Security_Cryptography_X509Certificates_X509Chain_bool"),
    Row<"WebClientKit.OnBeforeRedirectionDelegate",
        bool(Shared<ClientRequest>, Shared<ClientResponse>, Shared<Uri>)>(),
    Row<"WebClientKit.OnBeforeHeaderSendDelegate", void(Shared<ClientRequest>)>(),
    Row<"WebClientKit.OnHeaderEnumerationDelegate", void(OptionalText, TextList)>(),
    Row<Func<Bytes(Bytes)>>("Stdlib.Func_bytes_bytes"),
    Row<Func<Shared<Stream>(Shared<Stream>)>>("Stdlib.Func_Stdlib_IO_Stream_Stdlib_IO_Stream"),
    Row<Action<bool, int>>("Stdlib.Action_bool_int"),
    Row<Action<OptionalText, float>>("Stdlib.Action_string_float"),
    Row<Action<Shared<RichTextTextInfo>>>("Stdlib.Action_RichTextKit_RichTextTextInfo"),
    Row<RichTextInputField::OnValidateInput>("RichTextKit.RichTextInputField.OnValidateInput"),
    Row<LuaManager::LuaLoadingCallback>("Client.LuaManager.LuaLoadingCallback"),
    Row<Action<int, std::vector<float>>>("Stdlib.Action_int_floats"),
    Row<Action<OptionalText, OptionalText>>("Stdlib.Action_string_string"),
    Row<Action<Handle<SceneObject>, Handle<SceneObject>>>("Stdlib.Action_Engine_SceneObject_Engine_SceneObject"),
    Row<I18N_Mgr::PostprocessFunc>("Stdlib.Func_Engine_UI_Text_RichTextKit_RichTextText_string_string_string"),
    Row<Action<Handle<Component>, OptionalText>>("Stdlib.Action_Engine_Component_string"),
    Row<Action<bool, Handle<Sprite>>>("Stdlib.Action_bool_Engine_Sprite"),
    Row<Action<bool, Handle<Texture>, OptionalText>>("Stdlib.Action_bool_Engine_Texture_string"),
    Row<Action<bool, Handle<SceneObject>>>("Stdlib.Action_bool_Engine_SceneObject"),
    Row<MaterialCallback>("Stdlib.Action_bool_string_Engine_Renderer_int_Engine_Material"),
    Row<MatTextureCallback>(
        "Stdlib.Action_bool_string_Client_I18N_EnLanguage_Engine_Texture_Engine_Material_Stdlib_Collections_"
        "Generic_List_string_Stdlib_Collections_Generic_List_string_int"),
    Row<Func<OptionalText(OptionalText, EnLanguage, int)>>("Stdlib.Func_string_Client_I18N_EnLanguage_int_string"),
    Row<Func<OptionalText(OptionalText, OptionalText)>>("Stdlib.Func_string_string_string"),
    Row<Action<OptionalText, OptionalText, OptionalText, OptionalText>>(
        "Stdlib.Action_string_string_string_string"),
    Row<Action<Shared<Request>>>("Stdlib.Action_PLOVResource_Runtime_Request"),
    Row<Action<int, Handle<SceneObject>>>("Stdlib.Action_int_Engine_SceneObject"),
    Row<Action<ListDirection>>("Stdlib.Action_InfiniteListKit_Direction"),
    Row<InfiniteList::HeightItem>("InfiniteListKit.HeightItem"),
    Row<LoopScrollRect::RefreshItem_Action>("Engine.UI.LoopScrollRect.RefreshItem_Action"),
    Row<EngineAction<Shared<PointerEventData>>>("Engine.Events.EngineAction_Engine_EventSystems_PointerEventData"),
    Row<CueSequencer::EventCbFunc>("AudioKit.AudioKitAtomExSequencer.EventCbFunc"),
    Row<CueBeatSync::CbFunc>("AudioKit.AudioKitAtomExBeatSync.CbFunc"),
    Row<CueSequencer::EventCallback>("AudioKit.AudioKitAtomExSequencer.EventCallback"),
    Row<MovieMaterial::OnAppPauseCallback>("AudioKit.AudioKitManaMovieMaterialBase.OnAppPauseCallback"),
    Row<MoviePlayer::CuePointCallback>("AudioKit.AudioKitMana.Player.CuePointCallback"),
    Row<MoviePlayer::StatusChangeCallback>("AudioKit.AudioKitMana.Player.StatusChangeCallback"),
    Row<MoviePlayer::SubtitleChangeCallback>("AudioKit.AudioKitMana.Player.SubtitleChangeCallback"),
    Row<MoviePlayer::ShaderDispatchCallback>("AudioKit.AudioKitMana.Player.ShaderDispatchCallback"),
    Row<Action<bool, OptionalText>>("Stdlib.Action_bool_string"),
    Row<Action<bool, OptionalText, OptionalText>>("Stdlib.Action_bool_string_string"),
    Row<Func<bool(int, int)>>("Stdlib.Func_int_int_bool"),
    Row<Action<Shared<BarcodePoint>>>("Stdlib.Action_BarcodeKit_ResultPoint"),
    Row<Action<Shared<BarcodeResult>>>("Stdlib.Action_BarcodeKit_Result"),
    Row<SystemVolume::Change<float, AudioStreamType>>("VolumeKit.OnSystemVolumeChanged"),
    Row<SystemVolume::Change<float, SystemVolume::Device>>("VolumeKit.OnDeviceVolumeChanged"),
    Row<SystemVolume::Change<bool, AudioStreamType>>("VolumeKit.OnSystemVolumeMuteChanged"),
    Row<SystemVolume::Change<bool, SystemVolume::Device>>("VolumeKit.OnDeviceVolumeMuteChanged"),
};

}  // namespace

// The span covers an array that lasts for the whole program, so callers may keep it. Being
// constexpr, the table is ready before any dynamic initialisation, and this can be called from
// another file's static initialiser.
std::span<const CallbackRow> CallbackTypes() {
    // The length comes from the array's type, so added rows reach every caller with no count to
    // update.
    return kRows;
}

}  // namespace gamehost
