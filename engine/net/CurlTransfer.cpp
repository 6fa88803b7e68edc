/*
 * Wraps one libcurl easy handle from creation to clean-up. Set-up comes first, then extra headers
 * and options, then the blocking transfer, after which the status or the failure text can be read.
 * While the transfer runs, libcurl calls static functions that find the object through its own
 * address and pass the bytes on to the stored sinks. A refused set-up leaves its reason in a
 * string that the error text prefers over libcurl's words.
 */
#include "engine/net/CurlTransfer.h"

#include "engine/net/Curl.h"

namespace engine {
namespace {

/// libcurl's setting for checking the host name against the certificate.
constexpr long kVerifyHostAgainstCertificate = 2;
constexpr long kFirstSuccess = 200;
constexpr long kPastSuccess = 300;

} // namespace

CurlTransfer::CurlTransfer()
{
    ensureCurlReady();
    m_curl = curl_easy_init();
}

// The handle goes first, because libcurl does not copy the header list and the handle points to it
// until cleaned up.
CurlTransfer::~CurlTransfer()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
    if (m_headerLines)
        curl_slist_free_all(m_headerLines);
}

bool CurlTransfer::setUp(const Settings& settings, Sink body, Sink headers, Progress progress)
{
    if (!m_curl) {
        m_failure = "libcurl made no handle";
        return false;
    }
    if (settings.errorText)
        m_errorText = settings.errorText;
    m_body = std::move(body);
    m_headers = std::move(headers);
    m_progress = std::move(progress);
    bool taken = setOption(CURLOPT_ERRORBUFFER, m_errorText) && setOption(CURLOPT_URL, settings.url.c_str()) &&
                 setOption(CURLOPT_NOSIGNAL, true);
    // Redirects get the same list, so that an http answer cannot lead to, say, an ftp address when
    // only http and https are named.
    if (!settings.protocols.empty())
        taken = taken && setOption(CURLOPT_PROTOCOLS_STR, settings.protocols.c_str()) &&
                setOption(CURLOPT_REDIR_PROTOCOLS_STR, settings.protocols.c_str());
    if (!taken) {
        m_failure = "libcurl refused the address";
        return false;
    }
    // A server that cannot prove who it is gets nothing: a handle that will not verify is no handle.
    bool verified =
        setOption(CURLOPT_SSL_VERIFYPEER, true) && setOption(CURLOPT_SSL_VERIFYHOST, kVerifyHostAgainstCertificate);
    if (!settings.caFile.empty())
        verified = verified && setOption(CURLOPT_CAINFO, settings.caFile.c_str());
    if (!verified) {
        m_failure = "libcurl refused to verify certificates";
        return false;
    }
    taken = setOption(CURLOPT_CONNECTTIMEOUT, settings.connectSeconds) &&
            setOption(CURLOPT_TIMEOUT, settings.totalSeconds) &&
            setOption(CURLOPT_LOW_SPEED_LIMIT, settings.lowSpeedBytes) &&
            setOption(CURLOPT_LOW_SPEED_TIME, settings.lowSpeedSeconds) && setOption(CURLOPT_WRITEFUNCTION, takeBody) &&
            setOption(CURLOPT_WRITEDATA, static_cast<void*>(this)) && setOption(CURLOPT_HEADERFUNCTION, takeHeader) &&
            setOption(CURLOPT_HEADERDATA, static_cast<void*>(this));
    // libcurl makes no progress calls until CURLOPT_NOPROGRESS is turned off, so `onProgress` is
    // not reached with an empty callback.
    if (m_progress)
        taken = taken && setOption(CURLOPT_NOPROGRESS, false) && setOption(CURLOPT_XFERINFOFUNCTION, onProgress) &&
                setOption(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    if (!taken)
        m_failure = "libcurl refused an option";
    return taken;
}

bool CurlTransfer::setHeaders(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return true;
    for (const auto& line : lines) {
        // A failed append returns null and leaves the old list whole; `m_headerLines` keeps
        // pointing to it, so the destructor can still free it.
        curl_slist* longer = curl_slist_append(m_headerLines, line.c_str());
        if (!longer)
            return false;
        m_headerLines = longer;
    }
    return setOption(CURLOPT_HTTPHEADER, m_headerLines);
}

CURLcode CurlTransfer::perform()
{
    // A reason left by the set-up would otherwise hide the outcome of this transfer in `error()`.
    m_failure.clear();
    m_result = m_curl ? curl_easy_perform(m_curl) : CURLE_FAILED_INIT;
    return m_result;
}

long CurlTransfer::status() const
{
    long status = 0;
    readStatus(status);
    return status;
}

CURLcode CurlTransfer::readStatus(long& status) const
{
    return m_curl ? curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status) : CURLE_FAILED_INIT;
}

std::string CurlTransfer::error() const
{
    if (!m_failure.empty())
        return m_failure;
    return m_errorText[0] ? m_errorText : curl_easy_strerror(m_result);
}

// The range is half open: 200 and 299 count, 300 and 0 do not.
bool CurlTransfer::isSuccessStatus(long status)
{
    return status >= kFirstSuccess && status < kPastSuccess;
}

// libcurl treats a count smaller than the one it offered as a failed write, so without a sink the
// full `size * count` is claimed and the bytes are dropped.
std::size_t CurlTransfer::takeBody(char* data, std::size_t size, std::size_t count, void* transfer)
{
    const Sink& sink = static_cast<CurlTransfer*>(transfer)->m_body;
    return sink ? sink(data, size * count) : size * count;
}

std::size_t CurlTransfer::takeHeader(char* data, std::size_t size, std::size_t count, void* transfer)
{
    const Sink& sink = static_cast<CurlTransfer*>(transfer)->m_headers;
    return sink ? sink(data, size * count) : size * count;
}

// A non-zero return makes libcurl end the transfer with CURLE_ABORTED_BY_CALLBACK.
int CurlTransfer::onProgress(void* transfer, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    return static_cast<CurlTransfer*>(transfer)->m_progress(total, done) ? 1 : 0;
}

} // namespace engine
