#include "bindings/Bindings.h"
#include "host/sdk/cloud/CirrixSDK.h"
#include "host/sdk/cloud/CloudGameSdk.h"

namespace gamehost {

void BindCloud(Module& globals) {
    globals
        .Library("CirrixSDK")
        // Inside the cloud client, opens the channel to it, once a process, and fetches the preferences and what
        // is known of the device; elsewhere only logs.
        .Method<&CirrixSDK::Launch>("Launch")
        // Saves the preferences 5 seconds after their last change, but not during a log-in; call it each frame.
        .Method<&CirrixSDK::Update>("Update")
        // Stops listening to the cloud client.
        .Method<&CirrixSDK::Quit>("Quit")
        // Whether the game runs inside the cloud client.
        .Method<&CirrixSDK::IsRunningOnNimbo>("IsRunningOnNimbo")
        // Asks the cloud client to log in, answered through `LoginSuccessCallback` or `LoginFailCallback`; while
        // logged in or logging in it only warns.
        .Method<&CirrixSDK::Login>("Login")
        // (price, orderInfo) Asks the cloud client to pay, answered through `PaySuccessCallback` or
        // `PayFailCallback`; while a payment is under way it only warns.
        .Method<&CirrixSDK::Pay>("Pay")
        // (key) That member of the last log-in answer, a string as it is, another value as JSON; nil before a
        // log-in, and nil with an error logged for a missing member.
        .Method<&CirrixSDK::GetLoginResultData>("GetLoginResultData")
        // Asks the cloud client to log out, answered through `LogoutCallback`; nothing while not logged in.
        .Method<&CirrixSDK::Logout>("Logout")
        // What the cloud client says of the player's device, as JSON; nil, with an error logged, until it is
        // known, and it is asked for again.
        .Method<&CirrixSDK::GetDeviceInfo>("GetDeviceInfo")
        // (action, name, userID, userToken, config) Opens the community page of the cloud client, upright, for
        // that user; nothing while the channel is closed.
        .Method<&CirrixSDK::OpenMicroCommunityVerticalScreen>("OpenMicroCommunityVerticalScreen",
                                                              Defaults(nullptr))
        // (key) The preference of that key; the empty text for a missing one. The first use loads them, an error
        // when the client cannot be asked.
        .Method<&CirrixSDK::GetStoredPref>("GetStoredPref")
        // (key, value) Sets a preference, saved by `Update` 5 seconds later.
        .Method<&CirrixSDK::SetStoredPref>("SetStoredPref")
        // (key) Deletes a preference, saved by `Update` 5 seconds later.
        .Method<&CirrixSDK::DelStoredPref>("DelStoredPref")
        // Deletes all preferences and their file, at once.
        .Method<&CirrixSDK::DelAllStoredPrefs>("DelAllStoredPrefs")
        // (accountID, roleID, data) Keeps the text as the file `GetAccountSavePath` names, on the cloud client's
        // side; an error while the channel is closed.
        .Method<&CirrixSDK::SaveAccountData>("SaveAccountData")
        // (accountID, roleID) The text kept by `SaveAccountData`; nil when there is none or the client could not
        // be asked.
        .Method<&CirrixSDK::GetAccountData>("GetAccountData")
        // (accountID, roleID) The name of the file of that account and role, "save_data_account_role.json"; an
        // error for an id that holds "/", a backslash or NUL.
        .Method<&CirrixSDK::GetAccountSavePath>("GetAccountSavePath")
        // Opens the cloud client's help centre; nothing while the channel is closed.
        .Method<&CirrixSDK::OpenHelpCenter>("OpenHelpCenter")
        // Opens the cloud client's account centre; nothing while the channel is closed.
        .Method<&CirrixSDK::OpenAccountCenter>("OpenAccountCenter")
        // Tells the cloud client that a character was created; nothing while the channel is closed.
        .Method<&CirrixSDK::SendCreateChar>("SendCreateChar")
        // (key) That entry of the device's configuration from the cloud client; nil until it is known, and it is
        // asked for again.
        .Method<&CirrixSDK::GetDeviceConfig>("GetDeviceConfig")
        // Opens the licence page of the cloud client; nothing while the channel is closed.
        .Method<&CirrixSDK::OpenLicense>("OpenLicense")
        // Opens the privacy page of the cloud client; nothing while the channel is closed.
        .Method<&CirrixSDK::OpenPrivacy>("OpenPrivacy")
        // Called with the answer, as JSON, when a log-in succeeds.
        .Field<&CirrixSDK::LoginSuccessCallback>("LoginSuccessCallback")
        // Called with the answer when a log-in fails, or its answer lacks "userId" or "status".
        .Field<&CirrixSDK::LoginFailCallback>("LoginFailCallback")
        // Called with the answer when a payment succeeds.
        .Field<&CirrixSDK::PaySuccessCallback>("PaySuccessCallback")
        // Called with the answer when a payment fails.
        .Field<&CirrixSDK::PayFailCallback>("PayFailCallback")
        // Called with the answer of a log-out, or {"isMicroLogout":"true"} when the cloud client logs the player
        // out itself.
        .Field<&CirrixSDK::LogoutCallback>("LogoutCallback")
        // Whether the player is logged in; false also after an answer whose "status" is "-2".
        .Getter<&CirrixSDK::IsLogined>("IsLogined")
        // The "userId" of the last log-in answer; nil when not logged in.
        .Getter<&CirrixSDK::UserID>("UserID")
        // The members of the last log-in answer, strings as they are and other values as JSON; nil when not logged
        // in.
        .Getter<&CirrixSDK::LoginResult>("LoginResult");

    globals
        .Class<CloudGameSdk, Behaviour>("CloudGameSdk")
        // Starts the cloud-play SDK, which reports through `InitCallbackLua`; where the game is not streamed by
        // it, reports false at once.
        .Method<&CloudGameSdk::Init>("Init")
        // Whether the game is streamed by the cloud-play SDK.
        .Method<&CloudGameSdk::isRunningCloud>("isRunningCloud")
        // Asks for the player's token, answered through `TokenCallback`; nothing before `Init` has succeeded.
        .Method<&CloudGameSdk::requestAuthToken>("requestAuthToken")
        // (success, message) Tells the SDK how the log-in went; nothing before `Init` has succeeded.
        .Method<&CloudGameSdk::reportLoginResult>("reportLoginResult")
        // (orderId, success, message) Tells the SDK how the request of an order went; nothing before `Init` has
        // succeeded.
        .Method<&CloudGameSdk::reportOrderRequest>("reportOrderRequest")
        // (orderId, orderAmount, goodsId, goodsName, extra) Sends an order to pay, answered through
        // `SendPayCallback` and then `PayResultCallback`; nothing before `Init` has succeeded.
        .Method<&CloudGameSdk::sendPayOrder>("sendPayOrder")
        // Called with whether it succeeded and the token, when the token is checked.
        .Field<&CloudGameSdk::TokenCallback>("TokenCallback")
        // Called with whether it succeeded, the order id and a message, when an order was sent.
        .Field<&CloudGameSdk::SendPayCallback>("SendPayCallback")
        // Called with whether it succeeded, the order id and a message, when the player has paid or not.
        .Field<&CloudGameSdk::PayResultCallback>("PayResultCallback")
        // Called with whether the SDK started.
        .Field<&CloudGameSdk::InitCallbackLua>("InitCallbackLua")
        // The one created last; nil before there is one.
        .Getter<&CloudGameSdk::Instance>("Instance");
}

}  // namespace gamehost
