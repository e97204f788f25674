package org.weddingstory.host;

import java.util.ArrayList;
import java.util.List;

/** Every call the game made into a host class, in order, written like "showAd(1)". */
public final class Calls {
    private static final List<String> calls = new ArrayList<>();

    private Calls() {}

    public static synchronized void add(String call) {
        calls.add(call);
    }

    /** The calls so far, comma-separated: "getUniqueID(),showAd(1)". */
    public static synchronized String list() {
        return String.join(",", calls);
    }

    public static synchronized int count() {
        return calls.size();
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
