// The calls about what the whole room shares: the chat and the weather.
#include "game/multiplayer/chat_box.h"
#include "game/multiplayer/transform_view.h"

void VantorTransformView::SendChatMessage(const std::string& text) const {
    Send("ReceiveChatMessage", {text});
}

void VantorTransformView::ReceiveChatMessage(const std::string& text) {
    if (ChatBox::Instance) ChatBox::Instance->ReceiveChatMessage(text, View().Owner());
}

void VantorTransformView::ChangeWeather(bool rainy) const {
    Send("ChangeWeatherRPC", {rainy});
}

void VantorTransformView::ChangeWeatherRPC(bool rainy) {
    rainSet(rainy);
}

void VantorTransformView::RequestCurrentWeather() const {
    Send("RequestCurrentWeatherRPC", {View().Id()});
}

void VantorTransformView::RequestCurrentWeatherRPC(int requesterViewId) {
    if (requesterViewId == View().Id() && Rooms::IsMaster()) weatherAsked(*this, requesterViewId);
}

/// The one call that travels on somebody else's view: the requester's.
void VantorTransformView::SendCurrentWeatherResponse(bool rainy, int requesterViewId) const {
    Send("SendCurrentWeatherResponseRPC", {rainy, requesterViewId});
}

void VantorTransformView::SendCurrentWeatherResponseRPC(bool rainy, int requesterViewId) {
    if (requesterViewId == View().Id()) rainSetAtOnce(rainy);
}
