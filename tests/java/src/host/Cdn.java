package host;

import com.sun.net.httpserver.HttpExchange;
import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.net.InetSocketAddress;
import java.nio.file.Files;
import java.nio.file.Path;

/** Serves the sample content, the folder that the property "kivo.cdn" names, on the loopback address. */
final class Cdn {
  private static final String ADDRESS = "127.0.0.1";

  private final HttpServer server;

  Cdn() {
    try {
      server = HttpServer.create(new InetSocketAddress(ADDRESS, 0), 0);
    } catch (IOException error) {
      throw new UncheckedIOException(error);
    }
    server.createContext("/", Cdn::serve);
    server.start();
  }

  String url() {
    return "http://" + ADDRESS + ":" + server.getAddress().getPort();
  }

  void stop() {
    server.stop(0);
  }

  private static void serve(HttpExchange exchange) throws IOException {
    Path root = Path.of(System.getProperty("kivo.cdn")).normalize();
    Path file = Path.of(root.toString(), exchange.getRequestURI().getPath()).normalize();
    try (exchange) {
      if (file.startsWith(root) && Files.isRegularFile(file)) {
        exchange.sendResponseHeaders(200, Files.size(file));
        Files.copy(file, exchange.getResponseBody());
      } else {
        exchange.sendResponseHeaders(404, -1);
      }
    }
  }
}
