/*
 * Fetches two documents over HTTP, keeps each body in the settings store, reads its tagged values
 * and queues the pictures they name. Each feed runs in two asynchronous steps: a request whose
 * callback carries the document's own address, then picture downloads through one shared
 * downloader. downloadPictures notes the feed of each target path in feedOfPath_, and the shared
 * callbacks look it up there when a file finishes. The stored flags downloadBigBanner and
 * downloadmoreapps gate the requests: true skips one, a finished picture sets its feed's flag, an
 * accepted document clears it, and a failed picture clears both.
 */
#include "promotion/Promotion.h"

#include <algorithm>

#include "common/SettingsKeys.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/net/Downloader.h"
#include "engine/net/HttpClient.h"
#include "engine/pictures/PictureCheck.h"
#include "engine/settings/SettingsStore.h"
#include "promotion/FeedAddresses.h"
#include "promotion/FeedText.h"

using engine::DownloadTask;
using engine::HttpClient;
using engine::HttpResponse;
using engine::log;

namespace {

// The request tag both documents are sent with.
constexpr const char* kRequestTag = "Get Response";
// The engine caps document bodies too; this guards the store whatever limits it was given.
constexpr std::size_t kMaxDocumentBytes = 256 * 1024;
constexpr double kConnectTimeoutSec = 4;

// Never deleted, so the callbacks below can capture `this` and still find the object when a late
// answer arrives.
Promotion* instance = nullptr;

engine::SettingsStore& store() { return engine::SettingsStore::instance(); }

// Makes at most `count` addresses absolute and keeps their order, so entry i still matches the
// file name built for i. With 14 addresses and a count of 11 it returns 11; with none it returns
// an empty list.
std::vector<std::string> resolved(const std::vector<std::string>& addresses, std::size_t count,
                                  const std::string& documentUrl) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < std::min(count, addresses.size()); ++i)
        out.push_back(feed::resolveAddress(addresses[i], documentUrl));
    return out;
}

}  // namespace

Promotion* Promotion::getInstance() {
    if (!instance) instance = new Promotion();  // lives for the process
    return instance;
}

Promotion::Promotion() : downloader_(std::make_shared<engine::Downloader>()) {
    // One pair of callbacks for both feeds; each finished file says which feed it was.
    downloader_->onTaskSuccess = [this](const DownloadTask& task) { onPictureDownloaded(task); };
    downloader_->onTaskError = [this](const DownloadTask& task, int, const std::string&) { onPictureFailed(task); };
    // An empty answer or a web page in place of a picture never replaces a good one.
    downloader_->setFileCheck(engine::checkPicture);
}

std::vector<std::string> Promotion::getData(const std::string& document, const std::string& tag) {
    return feed::valuesOf(document, tag);
}

void Promotion::callForLinks() {
    // A flag that was never stored counts as false, so a first run asks. Launch also clears it
    // before calling here, so an earlier run's download does not hold the request back.
    if (store().getBool(keys::downloadBigBanner, false)) return;
    std::string url = feed::linksDocumentUrl();
    // The callback keeps its own copy of `url`: the local is gone when the answer comes, and
    // picture addresses starting with "/" are resolved against it.
    HttpClient::instance().send({url, kRequestTag, [this, url](const HttpResponse& response) {
                                     onHttpRequestCompletedBigBanner(response, url);
                                 }});
    HttpClient::instance().setTimeoutForConnect(kConnectTimeoutSec);
}

void Promotion::callforMoreApps() {
    log("11.1");
    if (!store().getBool(keys::downloadmoreapps, false)) {
        log("11.2");
        std::string url = feed::moreAppsDocumentUrl();
        HttpClient::instance().send({url, kRequestTag, [this, url](const HttpResponse& response) {
                                         onHttpRequestCompletedMoreApps(response, url);
                                     }});
        HttpClient::instance().setTimeoutForConnect(kConnectTimeoutSec);
        log("11.4");
    }
    log("11.3");
}

void Promotion::onHttpRequestCompletedBigBanner(const HttpResponse& response, const std::string& documentUrl) {
    if (!response.ok || response.body.empty()) return;
    // Checked before anything is stored, so an oversized answer leaves the earlier document and
    // lists as they were. A body of exactly 262144 bytes still passes.
    if (response.body.size() > kMaxDocumentBytes) {
        log("promotion: links document of %zu bytes is over the cap; ignored", response.body.size());
        return;
    }
    store().setString(keys::rulesloadBiggerBannerResponce, response.body);
    std::string document = store().getString(keys::rulesloadBiggerBannerResponce, "");
    portraits_ = getData(document, "portrait");
    landscapes_ = getData(document, "landscape");
    links_ = getData(document, "link");
    // The three lists have been replaced by now, so a document lacking one of them still changes
    // what the getters return, while the stored link and the pictures stay as they were.
    if (portraits_.empty() || landscapes_.empty() || links_.empty()) {
        log("promotion: links document without portrait, landscape or link; no banner pictures");
        return;
    }
    store().setString(keys::biggBannerlinkget0, links_[0]);
    store().setBool(keys::downloadBigBanner, false);
    // Only the first value of each list is used. The order is fixed: portrait is picture 0 and
    // landscape picture 1, and that index selects both the settings keys and the file name.
    downloadImageFromUrlForNewClient(
        {feed::resolveAddress(portraits_[0], documentUrl), feed::resolveAddress(landscapes_[0], documentUrl)},
        {"gameName0.jpg", "gameName1.jpg"});
}

void Promotion::onHttpRequestCompletedMoreApps(const HttpResponse& response, const std::string& documentUrl) {
    log("p 1");
    if (!response.ok || response.body.empty()) return;
    if (response.body.size() > kMaxDocumentBytes) {
        log("promotion: more-apps document of %zu bytes is over the cap; ignored", response.body.size());
        return;
    }
    store().setString(keys::rulesloadMoreAppResponce, response.body);
    std::string document = store().getString(keys::rulesloadMoreAppResponce, "");
    log("p 2");
    std::vector<std::string> names = getData(document, "name");
    std::vector<std::string> images = getData(document, "image");
    std::vector<std::string> links = getData(document, "link");
    log("p 21");

    // A hostile document could name thousands of games, each a store write on
    // the main thread; the game has room for eleven.
    if (names.size() > kMaxMoreApps)
        log("promotion: %zu more-apps names past the 11th skipped", names.size() - kMaxMoreApps);
    // Names and links are paired by position and the names set the count. With 3 names and 2
    // links, the third name is stored and its link key is not written.
    for (std::size_t i = 0; i < std::min(names.size(), kMaxMoreApps); ++i) {
        store().setString(keys::moreGameName(static_cast<int>(i)), names[i]);
        if (i < links.size()) store().setString(keys::moreGameLink(static_cast<int>(i)), links[i]);
    }
    log("p 3");

    // Cleared before the downloads are queued, because a picture that finishes later sets it to
    // true.
    store().setBool(keys::downloadmoreapps, false);
    log("Set True False 1");
    if (images.size() > kMaxMoreApps)
        log("promotion: %zu more-apps pictures past the 11th skipped", images.size() - kMaxMoreApps);
    std::vector<std::string> urls = resolved(images, kMaxMoreApps, documentUrl);
    std::vector<std::string> fileNames;
    // The file name is built from the settings key of entry i, not from the name in the document,
    // so outside text never becomes part of a path.
    for (std::size_t i = 0; i < urls.size(); ++i) fileNames.push_back(keys::moreGameName(static_cast<int>(i)) + ".jpg");
    downloadImageMoreAppFromUrl(urls, fileNames);
}

void Promotion::downloadImageFromUrlForNewClient(const std::vector<std::string>& urls,
                                                 const std::vector<std::string>& fileNames) {
    downloadPictures(Feed::Banner, urls, fileNames);
}

void Promotion::downloadImageMoreAppFromUrl(const std::vector<std::string>& urls,
                                            const std::vector<std::string>& fileNames) {
    downloadPictures(Feed::MoreApps, urls, fileNames);
}

// Lists of different length are cut to the shorter one and to eleven entries: 13 addresses with 11
// file names give 11 downloads. A skipped address keeps its index unused, so later pictures do not
// move up.
void Promotion::downloadPictures(Feed feed, const std::vector<std::string>& urls,
                                 const std::vector<std::string>& fileNames) {
    store().setBool(keys::laodingImages, true);
    const std::string dir = engine::FileUtils::instance().writablePath();
    const std::size_t count = std::min({urls.size(), fileNames.size(), kMaxMoreApps});
    for (std::size_t i = 0; i < count; ++i) {
        const int n = static_cast<int>(i);
        // Feed addresses are outside input: file:, ftp: and the like are never fetched.
        if (!feed::isWebAddress(urls[i])) {
            log("promotion: picture %d skipped, not an http or https address: %.200s", n, urls[i].c_str());
            continue;
        }
        const std::string path = dir + fileNames[i];
        if (feed == Feed::Banner) {
            store().setBool(keys::bannerDownloadComplete(n), false);
            store().setString(keys::bannerImagePath(n), path);
        } else {
            store().setBool(keys::moreAppDownloadComplete(n), false);
            store().setString(keys::moreAppImagePath(n), path);
        }
        // Noted before the task is created, since onPictureDownloaded ignores a path it cannot
        // find here. A repeated download of the same file simply overwrites its entry.
        feedOfPath_[path] = feed;
        downloader_->createDownloadFileTask(urls[i], path, "");
    }
}

// Works per feed, not per picture: one finished file marks its whole feed as downloaded, without
// waiting for the others.
void Promotion::onPictureDownloaded(const DownloadTask& task) {
    log("d 8");
    auto it = feedOfPath_.find(task.storagePath);
    if (it == feedOfPath_.end()) return;
    if (it->second == Feed::Banner) {
        // The banner's flags have always been 1 and 2, not 0 and 1.
        store().setBool(keys::bannerDownloadComplete(1), true);
        store().setBool(keys::bannerDownloadComplete(2), true);
        store().setBool(keys::internetoff, true);
        store().setBool(keys::downloadBigBanner, true);
    } else {
        log("Set True");
        log("fName : %s", task.storagePath.c_str());
        store().setBool(keys::downloadmoreapps, true);
        for (int i = 0; i < static_cast<int>(kMaxMoreApps); ++i) store().setBool(keys::moreAppDownloadComplete(i), true);
        store().setBool(keys::internetoff, true);
    }
}

// A failure in either feed resets both: each stored document becomes the text "NULL" and both
// flags turn false, so the next call for either feed sends a request again. The path lookup only
// chooses which line is logged.
void Promotion::onPictureFailed(const DownloadTask& task) {
    log("Error !!");
    store().setString(keys::rulesloadBiggerBannerResponce, "NULL");
    store().setBool(keys::downloadBigBanner, false);
    store().setString(keys::rulesloadMoreAppResponce, "NULL");
    store().setBool(keys::downloadmoreapps, false);
    auto it = feedOfPath_.find(task.storagePath);
    log(it != feedOfPath_.end() && it->second == Feed::MoreApps ? "Set True False 3" : "Set True False 0");
}
