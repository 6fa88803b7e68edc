#pragma once

#include "network/NetConfig.h"

struct PayProduct;

#include <string>

/// The table of back-end channels.
///
/// Each build names its channel in "mgf.cfg". A channel's base URL, application id and API key are settings: the
/// stored settings "NetBaseUrl_<channel>", "NetAppId_<channel>" and "NetApiKey_<channel>" take the place of the
/// values built in, and a base URL given to `setBaseUrlOverride` takes the place of every channel's.
namespace BaseDefine {

/// Fills `config` for a known channel and returns 1; returns 0, leaving `config` as it was, for any other.
int getNetConfig(int channel, NetConfig& config);

/// A base URL for every channel, for this run only (a host pointing the game at another back-end); empty undoes it.
void setBaseUrlOverride(const std::string& baseUrl);

/// The channel of the game model that the application holds; 0 while it holds none.
int getNetChannelID();

/// Fills `product` with the store's ids of the five diamond packs of the edition that `channel` names; every channel
/// names one, the game's own edition standing for all that no publisher has.
void getPayProductId(int channel, PayProduct& product);

} // namespace BaseDefine
