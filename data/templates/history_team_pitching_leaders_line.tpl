<tr><td valign="top" width="50%">[%Box1]</td><td valign="top" width="50%">[%Box2]</td></tr>
