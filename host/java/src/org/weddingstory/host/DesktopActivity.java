package org.weddingstory.host;

/**
 * The desktop stand-in for the game's Android activity. It answers the four
 * static calls the game makes, records them in {@link Calls}, and says on
 * standard error what an ad network would be doing for each placement
 * (1: the banner, 2: the interstitial). It shows no ads and sends nothing.
 */
public final class DesktopActivity {
    /** What getUniqueID answers: one id for every desktop, nothing about the machine or its user. */
    public static final String DEVICE_ID = "desktop-java-host";

    private static boolean bannerShown;
    private static boolean interstitialLoaded;

    private DesktopActivity() {}

    public static synchronized String getUniqueID() {
        Calls.add("getUniqueID()");
        return DEVICE_ID;
    }

    public static synchronized void loadAd(int placement) {
        Calls.add("loadAd(" + placement + ")");
        if (placement == 2) {
            interstitialLoaded = true;
            say("loadAd(2): would fetch an interstitial");
        } else {
            say("loadAd(" + placement + "): would fetch " + placementName(placement));
        }
    }

    public static synchronized void showAd(int placement) {
        Calls.add("showAd(" + placement + ")");
        if (placement == 1) {
            say(bannerShown ? "showAd(1): the banner is already up" : "showAd(1): would show the banner");
            bannerShown = true;
        } else if (placement == 2) {
            say(interstitialLoaded ? "showAd(2): would cover the game with the interstitial until it is closed"
                                   : "showAd(2): no interstitial loaded yet, would show nothing");
            interstitialLoaded = false;
        } else {
            say("showAd(" + placement + "): " + placementName(placement));
        }
    }

    public static synchronized void hideAd(int placement) {
        Calls.add("hideAd(" + placement + ")");
        if (placement == 1) {
            say(bannerShown ? "hideAd(1): would take the banner down" : "hideAd(1): no banner is up");
            bannerShown = false;
        } else {
            say("hideAd(" + placement + "): nothing to hide, " + placementName(placement));
        }
    }

    private static String placementName(int placement) {
        switch (placement) {
            case 1: return "the banner";
            case 2: return "the interstitial (it closes itself)";
            default: return "placement " + placement + " means nothing to this host";
        }
    }

    private static void say(String line) {
        System.err.println("java host: " + line);
    }
}
