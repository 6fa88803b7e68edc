/*
 * Sorts a finished request into success or failure, logs it and calls the callback at most once:
 * status 200 passes on the reply body, 404 the request body.
 */
#include "network/NetReply.h"

#include "engine/core/Log.h"

namespace {

constexpr long kStatusOk = 200;

} // namespace

void deliverNetReply(const NetReply& reply, const NetCallback* callback)
{
    engine::log("response code: %ld", reply.status);
    // The pointer may lead to an empty std::function, and calling that would throw.
    const bool hasTarget = callback && *callback;
    if (reply.transferSucceeded && reply.status == kStatusOk) {
        if (hasTarget)
            (*callback)(true, reply.body);
        return;
    }
    engine::log("response failed，error buffer: %s", reply.errorText.c_str());
    if (hasTarget && !reply.requestBody.empty())
        (*callback)(false, reply.requestBody);
}
