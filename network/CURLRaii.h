#pragma once

#include "engine/net/CurlTransfer.h"

#include <vector>

namespace customNetwork {

class CustomHttpClient;
class CustomHttpRequest;
class CustomHttpResponse;

/// A libcurl write callback: (data, size, count, target), returning the bytes taken.
using WriteCallback = std::size_t (*)(void* data, std::size_t size, std::size_t count, void* target);

/// One libcurl transfer of the game's own client, set up as the engine sets up all of them.
class CURLRaii
{
public:
    /// Sets the handle up for `request` under the client's time-outs, cookies and trust; false at the first option
    /// libcurl refuses.
    bool init(const CustomHttpClient& client, const CustomHttpRequest& request, WriteCallback bodyWriter,
              std::vector<char>* bodyTarget, WriteCallback headerWriter, std::vector<char>* headerTarget,
              char* errorBuffer);

    /// True when libcurl takes the option. Whole numbers and flags go to libcurl as the `long` it reads.
    template <typename T>
    bool setOption(CURLoption option, T value)
    {
        return m_transfer.setOption(option, value);
    }

    /// Runs the transfer. True only when it completed with a status from 200 to 299; the status is written either
    /// way once there is one.
    bool perform(long* responseCode);

private:
    engine::CurlTransfer m_transfer;
};

/// The transfer steps by method; each fills the targets and the status and reports success.
struct TransferTargets
{
    WriteCallback bodyWriter;
    std::vector<char>* body;
    WriteCallback headerWriter;
    std::vector<char>* header;
    long* responseCode;
    char* errorBuffer;
};
bool performGet(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets);
bool performPost(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets);
bool performPut(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets);
bool performDelete(const CustomHttpClient& client, const CustomHttpRequest& request, const TransferTargets& targets);

/// Performs the response's request by its type and fills the response; a request of no type counts as a success
/// with no status, without a transfer.
void performRequest(const CustomHttpClient& client, CustomHttpResponse& response, char* errorBuffer);

std::size_t writeBodyData(void* data, std::size_t size, std::size_t count, void* target);
std::size_t writeHeaderData(void* data, std::size_t size, std::size_t count, void* target);

} // namespace customNetwork
