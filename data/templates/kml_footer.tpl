</Document>
</kml>
