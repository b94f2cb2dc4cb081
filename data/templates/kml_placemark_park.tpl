<Placemark>
<name>[%TITLE]</name>
<LookAt><longitude>[%LONGITUDE]</longitude><latitude>[%LATITUDE]</latitude><range>600</range><tilt>45</tilt></LookAt>
<Point><coordinates>[%LONGITUDE],[%LATITUDE],0</coordinates></Point>
</Placemark>
